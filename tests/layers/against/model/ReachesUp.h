#pragma once
// A core header that reaches up into the toolkit side: the check must refuse it.
#include "ui/Application.h"
