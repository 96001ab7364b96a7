/*
 * Turns parsed data into typed values by way of the list that a type's `Describe` fills.
 * `Fields::Read` takes each member of the data, looks up the field of that name and calls its
 * stored read function, which leads to a `ReadField` overload. A mismatch goes to the
 * `FieldReader` and reading carries on, so one pass can gather several complaints. Number, text
 * and vector fields keep their old value on a mismatch, so defaults survive.
 */
#include "engine/scene/fields.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/scene/templates.h"

namespace {

constexpr std::size_t kLongestQuote = 60;
// Just below 2^53, about 9.007e15, up to which a double holds each whole number exactly.
constexpr double kLargestExactInteger = 9e15;

// Callers index the items right after this, so the count is checked along with the kinds.
bool IsNumbers(const Data& data, std::size_t count) {
  return data.Items().size() == count && std::ranges::all_of(data.Items(), &Data::IsNumber);
}

}  // namespace

// The length is taken before the part is appended, so the destructor can cut the path back. Scopes
// must therefore end in reverse order. Item 2 of `m_path` under "door" reads "door.m_path.2".
FieldReader::Scope::Scope(FieldReader& reader, std::string_view part)
    : m_reader(reader), m_length(reader.m_where.size()) {
  reader.m_where.append(".").append(part);
}

void FieldReader::Fail(std::string_view reason) {
  m_failed = true;
  std::string problem = fmt::format("{}{}: {}", m_owner ? m_owner->Path() + ": " : "", m_where, reason);
  if (m_problems) {
    m_problems->push_back(std::move(problem));
  } else {
    Log::Error("{}", problem);
  }
}

bool FieldReader::Expect(bool holds, std::string_view what, const Data& found) {
  if (!holds) Fail(fmt::format("expected {}, found {}", what, found.ToJson().substr(0, kLongestQuote)));
  return holds;
}

Object* FieldReader::Resolve(const Data& reference) {
  // Null is a deliberate empty reference and raises no complaint; another value that is not text
  // does.
  if (reference.IsNull() || !Expect(reference.IsText(), "an object's name", reference)) return nullptr;
  const std::string_view name = reference.Text();
  const bool isTemplate = name.starts_with('@');
  Object* found = isTemplate ? Templates::Find(name.substr(1)) : (m_owner ? m_owner->FindNearest(name) : nullptr);
  if (!found) Fail(fmt::format("there is no {} \"{}\"", isTemplate ? "template" : "object", name));
  return found;
}

void Fields::Add(const Field& field) {
  constexpr std::size_t kUsualCount = 16;
  if (m_fields.empty()) m_fields.reserve(kUsualCount);
  m_fields.push_back(field);
}

// The pointer leads into the vector, so it holds until the next `Add`.
const Fields::Field* Fields::Find(std::string_view name) const {
  const auto field = std::ranges::find(m_fields, name, &Field::name);
  return field == m_fields.end() ? nullptr : &*field;
}

// Fields that the data does not mention are left as they are.
void Fields::Read(const Data& values, FieldReader& reader) const {
  if (!reader.Expect(values.IsMap(), "a map of fields", values)) return;
  for (const auto& [name, value] : values.Members()) {
    const FieldReader::Scope scope(reader, name);
    if (const Field* field = Find(name)) {
      field->read(field->value, value, reader);
    } else if (!reader.SkipsUnknownFields()) {
      reader.Fail("unknown field");
    }
  }
}

// Pairs the fields by position, so `Describe` must list the same fields in the same order for both
// values.
void Fields::CopyFrom(const Fields& source, const CloneMap& clones) const {
  for (std::size_t i = 0; i < m_fields.size(); ++i)
    m_fields[i].copy(m_fields[i].value, source.m_fields[i].value, clones);
}

std::vector<std::string_view> Fields::Unbound() const {
  std::vector<std::string_view> unbound;
  for (const Field& field : m_fields) {
    // `bound` is null for a field of unstated need, so the need has to be tested first.
    if (field.need == Need::Required && !field.bound(field.value)) unbound.push_back(field.name);
  }
  return unbound;
}

void Callback::operator()() const { (*this)(with); }

void Callback::operator()(const std::any& argument) const {
  if (*this) to->Send(action, argument);
}

void ThrowWrongArgument(std::string_view action) {
  throw std::invalid_argument(fmt::format("the action \"{}\" was sent the wrong kind of argument", action));
}

void ReadField(bool& value, const Data& data, FieldReader& reader) {
  if (reader.Expect(data.IsBool(), "true or false", data)) value = data.Bool();
}

void ReadField(int& value, const Data& data, FieldReader& reader) {
  if (reader.Expect(data.IsNumber() && data.Int() == data.Number(), "a whole number", data)) value = data.Int();
}

void ReadField(long& value, const Data& data, FieldReader& reader) {
  // The fallback 0.5 is not whole, so a value that is no number fails the same test as a fraction
  // does. The limit on the next line also keeps infinity out of the cast.
  const double number = data.Number(0.5);
  const bool whole = number == std::trunc(number) && std::abs(number) < kLargestExactInteger;
  if (reader.Expect(whole, "a whole number", data)) value = static_cast<long>(number);
}

void ReadField(float& value, const Data& data, FieldReader& reader) {
  if (reader.Expect(data.IsNumber() && std::isfinite(data.Float()), "a number", data)) value = data.Float();
}

void ReadField(double& value, const Data& data, FieldReader& reader) {
  if (reader.Expect(data.IsNumber(), "a number", data)) value = data.Number();
}

void ReadField(std::string& value, const Data& data, FieldReader& reader) {
  if (reader.Expect(data.IsText(), "a text", data)) value = data.Text();
}

void ReadField(Data& value, const Data& data, FieldReader&) { value = data; }

void ReadField(Vec2& value, const Data& data, FieldReader& reader) {
  if (data.IsNumber()) {
    value = kOne * data.Float();
  } else if (reader.Expect(IsNumbers(data, 2), "[x, y]", data)) {
    value = {data[0].Float(), data[1].Float()};
  }
}

void ReadField(Bounds& value, const Data& data, FieldReader& reader) {
  if (!reader.Expect(IsNumbers(data, 4), "[left, bottom, right, top]", data)) return;
  value = {{data[0].Float(), data[1].Float()}, {data[2].Float(), data[3].Float()}};
}

void ReadField(Color& value, const Data& data, FieldReader& reader) {
  // A colour without alpha becomes opaque: "#f2b53c" is read as "#f2b53cff", which gives the bytes
  // 242, 181, 60 and 255.
  const std::string text = data.Text().size() == 7 ? data.Text() + "ff" : data.Text();
  const char* end = text.data() + text.size();
  std::uint32_t rgba = 0;
  // The parse has to reach the end, or a stray letter after some valid digits would pass.
  const bool valid = text.size() == 9 && text[0] == '#' && std::from_chars(&text[1], end, rgba, 16).ptr == end;
  if (!reader.Expect(valid, "a colour such as \"#f2b53c\"", data)) return;
  const auto byte = [rgba](int shift) { return static_cast<int>(rgba >> shift & 0xff); };
  value = Color::Bytes(byte(24), byte(16), byte(8), byte(0));
}

void ReadField(Callback& value, const Data& data, FieldReader& reader) {
  value = {};
  if (data.IsNull()) return;
  if (data.IsText()) {
    value.action = data.Text();
  } else {
    Fields()("to", value.to)("action", value.action)("with", value.with).Read(data, reader);
  }
  // Without a named receiver, the search climbs from the owner to the first object that answers. A
  // receiver that is named must answer itself.
  if (!data.Has("to")) {
    value.to = reader.Owner();
    while (value.to && !value.to->Answers(value.action)) value.to = value.to->Parent();
  }
  if (!value.to || !value.to->Answers(value.action)) reader.Fail("nothing answers \"" + value.action + "\"");
}

void CopyField(Callback& to, Callback& from, const CloneMap& clones) {
  to = from;
  // The plain copy still points at the source's receiver. If that was cloned too, this redirects
  // the call to its copy; a receiver outside the cloned tree stays.
  CopyField(to.to, from.to, clones);
}
