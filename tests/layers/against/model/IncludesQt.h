#pragma once
// A core header that includes the toolkit: the check must refuse it.
#include <QString>
