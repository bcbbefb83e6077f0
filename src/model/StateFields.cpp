#include "model/StateFields.h"

#include <charconv>
#include <utility>

namespace fazmer {
namespace {

const PeriodTable* Table(const State& s, std::string_view name) {
  const std::pair<std::string_view, const PeriodTable*> tables[] = {
      {"Tn1", &s.Tn1}, {"Tn2", &s.Tn2}, {"Tk1", &s.Tk1}, {"Xn1", &s.Xn1}, {"Yn1", &s.Yn1},
      {"Xn2", &s.Xn2}, {"Yn2", &s.Yn2}, {"Xk1", &s.Xk1}, {"Yk1", &s.Yk1}, {"Xk2", &s.Xk2},
      {"Yk2", &s.Yk2}, {"Q", &s.Q},     {"Qn1", &s.Qn1}, {"Qn2", &s.Qn2}, {"Qe", &s.Qe},
      {"dT", &s.dT},   {"v1n", &s.v1n}, {"v1k", &s.v1k}, {"v1", &s.v1}};
  for (auto& [tableName, table] : tables)
    if (tableName == name) return table;
  return nullptr;
}

const BodyPair* Pair(const State& s, std::string_view name) {
  const std::pair<std::string_view, const BodyPair*> pairs[] = {
      {"X", &s.X}, {"Y", &s.Y}, {"VX", &s.VX}, {"VY", &s.VY}, {"Speed", &s.Speed}};
  for (auto& [pairName, pair] : pairs)
    if (pairName == name) return pair;
  return nullptr;
}

std::optional<double> Scalar(const State& s, std::string_view name) {
  const std::pair<std::string_view, double> scalars[] = {
      {"Vs", s.Vs}, {"v0", s.v0}, {"T00", s.T00}, {"Nv0", s.Nv0}, {"VXsys", s.VXsys},
      {"VYsys", s.VYsys}, {"V", s.V}, {"G", s.G}, {"dX", s.dX}, {"dY", s.dY}, {"R12", s.R12},
      {"RadToDeg", s.RadToDeg}, {"UnitFactor", s.UnitFactor}, {"PictureScale", s.PictureScale},
      {"dt", s.dt}, {"NC0", s.NC0}, {"StepCount", s.StepCount}, {"PeriodNo", s.PeriodNo},
      {"ReceivedPeriodNo", s.ReceivedPeriodNo},
      {"StopFlag", s.StopFlag}, {"ArrivalFlag", s.ArrivalFlag}, {"T", s.T}, {"R", s.R},
      {"FrontRadius", s.FrontRadius}, {"DrawnFrontRadius", s.DrawnFrontRadius},
      {"ManualTime", s.ManualTime}, {"SignVX1", s.SignVX1}, {"SignVX2", s.SignVX2},
      {"SignVY2", s.SignVY2}, {"PeriodSpan", s.PeriodSpan}, {"ReportRounding", s.ReportRounding},
      {"QV1", s.QV1}, {"QV2", s.QV2}, {"SweepLimit", s.SweepLimit}, {"v1Point", s.v1Point},
      {"Alfa", s.Alfa}};
  for (auto& [scalarName, value] : scalars)
    if (scalarName == name) return value;
  return std::nullopt;
}

}  // namespace

std::optional<double> StateValue(const State& state, std::string_view name) {
  auto open = name.find('(');
  if (open == std::string_view::npos) return Scalar(state, name);
  if (name.back() != ')') return std::nullopt;
  std::string_view base = name.substr(0, open), digits = name.substr(open + 1, name.size() - open - 2);
  int index = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
  if (error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
  if (const PeriodTable* table = Table(state, base)) {
    if (index < PeriodTable::kFirst || index > PeriodTable::kLast) return std::nullopt;
    return (*table)(index);
  }
  if (const BodyPair* pair = Pair(state, base)) {
    if (index != 1 && index != 2) return std::nullopt;
    return (*pair)(index);
  }
  return std::nullopt;
}

const PeriodTable* StateTable(const State& state, std::string_view name) { return Table(state, name); }

}  // namespace fazmer
