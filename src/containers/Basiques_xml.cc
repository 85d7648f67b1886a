// XML forms of the small value records: schema types, one-line texts and their reading.

#include <initializer_list>
#include <istream>
#include <ostream>
#include <string>
#include <utility>

#include "containers/Basiques.h"
#include "containers/Tableau.h"
#include "enums/Enum_IO_XML.h"

namespace
{
using Attribut = std::pair<const char*, const char*>;  // name, XML type

// The complex type of a record: its attributes, all required, in order.
void TypeSchema(std::ostream& sort, Enum_IO_XML enu, const char* nom, const char* documentation,
                std::initializer_list<Attribut> attributs)
{
  if (enu != XML_TYPE_GLOBAUX)
  {
    sort << "\n SchemaXML: cas non pris en compte ";
    return;
  }
  // The type name, documentation and attribute pairs are inserted as they stand, without escaping,
  // so callers must pass text free of ampersands, angle brackets and double quotes.
  sort << "\n <!--  *******************************************************  -->"
       << "\n<xs:complexType name=\"" << nom << "\" >"
       << "\n    <xs:annotation>"
       << "\n      <xs:documentation> " << documentation << "</xs:documentation>"
       << "\n    </xs:annotation>";
  // The list order is the output order; the pair un, xs:int becomes one attribute line named un
  // with type xs:int.
  for (const Attribut& a : attributs)
    sort << "\n    <xs:attribute  name=\"" << a.first << "\" type=\"" << a.second << "\" use=\"required\" />";
  // Each piece starts with its own newline and the last one adds none after it, so types can be
  // written one after another.
  sort << "\n</xs:complexType>";
}

// A name of a text form: one non-empty word, else the writer stops.
const std::string& Mot(const std::string& nom, const char* ecrivain)
{
  // A refused name stops the run here, so the return is reached only with a name that a later
  // extraction takes back whole. The result refers to the caller's string, not to a copy.
  TableauErreur::VerifieMot(nom, ecrivain);
  return nom;
}

// The opening tag and the first label, read and ignored.
std::istream& Entete(std::istream& ent)
{
  std::string mot;
  // The second word overwrites the first, as neither is kept. White space must separate the label
  // from its value: with "un=3" the value would be swallowed here as part of the label, and the
  // next extraction would fail on the following label.
  return ent >> mot >> mot;
}

// A value, then the following word (next label or closing tag), ignored.
template <class T>
std::istream& Valeur(std::istream& ent, T& x)
{
  std::string mot;
  // Taking one word beyond the value places the stream before the next value or, after the last
  // field, behind the closing tag. If x cannot be extracted, the word is not read either. A text
  // that ends right after its last value fills x but still leaves the stream failed.
  return ent >> x >> mot;
}
}  // namespace

// ------------------------------------------------------------------------------- integers

void DeuxEntiers::SchemaXML_DeuxEntiers(std::ostream& sort, Enum_IO_XML enu) const
{
  // No field is read: the schema describes the type, so every instance gives the same output.
  TypeSchema(sort, enu, "DeuxEntiers", "type simple pour definir deux entiers  ",
             {{"un", "xs:int"}, {"deux", "xs:int"}});
}

std::ostream& DeuxEntiers::EcritXML_DeuxEntiers(std::ostream& sort) const
{
  // Nothing follows the closing tag. A caller writing several records must put white space between
  // them, or the reader would take a closing tag and the next opening tag as one word.
  return sort << "<DeuxEntiers> un= " << un << " deux= " << deux << " </DeuxEntiers>";
}

// For "<DeuxEntiers> un= 3 deux= 4 </DeuxEntiers>", Entete takes the tag and "un=", the first
// Valeur takes 3 and "deux=", and the second takes 4 and the closing tag.
std::istream& DeuxEntiers::LectXML_DeuxEntiers(std::istream& ent)
{
  Entete(ent);
  Valeur(ent, un);
  return Valeur(ent, deux);
}

void TroisEntiers::SchemaXML_TroisEntiers(std::ostream& sort, Enum_IO_XML enu) const
{
  TypeSchema(sort, enu, "TroisEntiers", "type simple pour definir trois entiers  ",
             {{"un", "xs:int"}, {"deux", "xs:int"}, {"trois", "xs:int"}});
}

std::ostream& TroisEntiers::EcritXML_TroisEntiers(std::ostream& sort) const
{
  return sort << "<TroisEntiers> un= " << un << " deux= " << deux << " trois= " << trois << " </TroisEntiers>";
}

// The order of the calls must follow the writer. Since labels are ignored, swapping two calls
// would exchange the fields without any error.
std::istream& TroisEntiers::LectXML_TroisEntiers(std::istream& ent)
{
  Entete(ent);
  Valeur(ent, un);
  Valeur(ent, deux);
  return Valeur(ent, trois);
}

void QuatreEntiers::SchemaXML_QuatreEntiers(std::ostream& sort, Enum_IO_XML enu) const
{
  TypeSchema(sort, enu, "QuatreEntiers", "type simple pour definir quatre entiers  ",
             {{"un", "xs:int"}, {"deux", "xs:int"}, {"trois", "xs:int"}, {"quatre", "xs:int"}});
}

std::ostream& QuatreEntiers::EcritXML_QuatreEntiers(std::ostream& sort) const
{
  // The double blank after the last label does no harm, as extraction skips any run of white
  // space.
  return sort << "<QuatreEntiers> un= " << un << " deux= " << deux << " trois= " << trois << " quatre=  " << quatre
              << " </QuatreEntiers>";
}

// If the text for deux is not a number, deux becomes 0 and the stream fails; trois and quatre then
// keep their earlier values.
std::istream& QuatreEntiers::LectXML_QuatreEntiers(std::istream& ent)
{
  Entete(ent);
  Valeur(ent, un);
  Valeur(ent, deux);
  Valeur(ent, trois);
  return Valeur(ent, quatre);
}

void CinqEntiers::SchemaXML_CinqEntiers(std::ostream& sort, Enum_IO_XML enu) const
{
  TypeSchema(sort, enu, "CinqEntiers", "type simple pour definir cinq entiers  ",
             {{"un", "xs:int"}, {"deux", "xs:int"}, {"trois", "xs:int"}, {"quatre", "xs:int"}, {"cinq", "xs:int"}});
}

std::ostream& CinqEntiers::EcritXML_CinqEntiers(std::ostream& sort) const
{
  return sort << "<CinqEntiers> un= " << un << " deux= " << deux << " trois= " << trois << " quatre=  " << quatre
              << " cinq=  " << cinq << " </CinqEntiers>";
}

// The text holds twelve words: two tags, five labels and five values. Entete takes two and each of
// the five Valeur calls takes two, so a new field needs one more call here and one more label and
// value in the writer.
std::istream& CinqEntiers::LectXML_CinqEntiers(std::istream& ent)
{
  Entete(ent);
  Valeur(ent, un);
  Valeur(ent, deux);
  Valeur(ent, trois);
  Valeur(ent, quatre);
  return Valeur(ent, cinq);
}

// -------------------------------------------------------------------------------- doubles

void DeuxDoubles::SchemaXML_DeuxDoubles(std::ostream& sort, Enum_IO_XML enu) const
{
  TypeSchema(sort, enu, "DeuxDoubles", "type simple pour definir deux double  ",
             {{"un", "xs:double"}, {"deux", "xs:double"}});
}

std::ostream& DeuxDoubles::EcritXML_DeuxDoubles(std::ostream& sort) const
{
  // The values go out with the precision set on the stream, which this method does not change. At
  // the default of 6 digits, 0.123456789 is written as 0.123457 and reads back as that.
  return sort << "<DeuxDoubles> un= " << un << " deux= " << deux << " </DeuxDoubles>";
}

std::istream& DeuxDoubles::LectXML_DeuxDoubles(std::istream& ent)
{
  Entete(ent);
  Valeur(ent, un);
  return Valeur(ent, deux);
}

void Entier_et_Double::SchemaXML_Entier_et_Double(std::ostream& sort, Enum_IO_XML enu) const
{
  TypeSchema(sort, enu, "Entier_et_Double", "type simple pour definir un entier et un double ",
             {{"n", "xs:int"}, {"x", "xs:double"}});
}

std::ostream& Entier_et_Double::EcritXML_Entier_et_Double(std::ostream& sort) const
{
  // the integer first, as it is read back
  return sort << "<Entier_et_Double> un= " << un << " deux= " << deux << " </Entier_et_Double>";
}

// The integer is read first, following the text and not the declaration order of the class, where
// deux comes before un.
std::istream& Entier_et_Double::LectXML_Entier_et_Double(std::istream& ent)
{
  Entete(ent);
  Valeur(ent, un);
  return Valeur(ent, deux);
}

// -------------------------------------------------------------------------------- strings

void Deux_String::SchemaXML_Deux_String(std::ostream& sort, Enum_IO_XML enu) const
{
  // xs:string itself accepts blanks and empty text; the one-word rule of the names is enforced by
  // Mot when the record is written.
  TypeSchema(sort, enu, "Deux_String", "type simple pour definir deux string ",
             {{"n", "xs:string"}, {"x", "xs:string"}});
}

std::ostream& Deux_String::EcritXML_Deux_String(std::ostream& sort) const
{
  const char* e = "Deux_String::EcritXML_Deux_String(... \n";
  // Without the check, an empty nom1 would read back as "nom2=", and nom2 would then receive the
  // closing tag.
  return sort << "<Deux_String> nom1= " << Mot(nom1, e) << " nom2= " << Mot(nom2, e) << " </Deux_String>";
}

std::istream& Deux_String::LectXML_Deux_String(std::istream& ent)
{
  Entete(ent);
  Valeur(ent, nom1);
  return Valeur(ent, nom2);
}

void String_et_entier::SchemaXML_String_et_entier(std::ostream& sort, Enum_IO_XML enu) const
{
  TypeSchema(sort, enu, "String_et_entier", "type simple pour definir un string et un entier ",
             {{"n", "xs:string"}, {"x", "xs:int"}});
}

std::ostream& String_et_entier::EcritXML_String_et_entier(std::ostream& sort) const
{
  const char* e = "String_et_entier::EcritXML_String_et_entier(... \n";
  return sort << "<String_et_entier> nom1= " << Mot(nom1, e) << " n= " << n << " </String_et_entier>";
}

// From "nom1= axe n= 4", nom1 receives axe, "n=" is dropped and n receives 4. A blank inside the
// name would leave its second part to be dropped as the label, and n would fail on "n=".
std::istream& String_et_entier::LectXML_String_et_entier(std::istream& ent)
{
  Entete(ent);
  Valeur(ent, nom1);
  return Valeur(ent, n);
}

void Trois_String::SchemaXML_Trois_String(std::ostream& sort, Enum_IO_XML enu) const
{
  TypeSchema(sort, enu, "Trois_String", "type simple pour definir trois string ",
             {{"n", "xs:string"}, {"x", "xs:string"}, {"y", "xs:string"}});
}

std::ostream& Trois_String::EcritXML_Trois_String(std::ostream& sort) const
{
  const char* e = "Trois_String::EcritXML_Trois_String(... \n";
  // Each name passes through Mot separately, so a single bad one among the three is enough to stop
  // the run.
  return sort << "<Trois_String> nom1= " << Mot(nom1, e) << " nom2= " << Mot(nom2, e) << " nom3= " << Mot(nom3, e)
              << "  </Trois_String>";
}

std::istream& Trois_String::LectXML_Trois_String(std::istream& ent)
{
  Entete(ent);
  Valeur(ent, nom1);
  Valeur(ent, nom2);
  return Valeur(ent, nom3);
}

void Deux_String_un_entier::SchemaXML_Deux_String_un_entier(std::ostream& sort, Enum_IO_XML enu) const
{
  TypeSchema(sort, enu, "Deux_String_un_entier", "type simple pour definir deux string et un entier ",
             {{"n", "xs:string"}, {"x", "xs:string"}, {"i", "xs:int"}});
}

std::ostream& Deux_String_un_entier::EcritXML_Deux_String_un_entier(std::ostream& sort) const
{
  const char* e = "Deux_String_un_entier::EcritXML_Deux_String_un_entier(... \n";
  return sort << "<Deux_String_un_entier> nom1= " << Mot(nom1, e) << " nom2= " << Mot(nom2, e) << " n= " << n
              << " </Deux_String_un_entier>";
}

// The integer comes last, after both names, as in the writer; n is therefore left unchanged when
// the text ends before it.
std::istream& Deux_String_un_entier::LectXML_Deux_String_un_entier(std::istream& ent)
{
  Entete(ent);
  Valeur(ent, nom1);
  Valeur(ent, nom2);
  return Valeur(ent, n);
}

void Quatre_string_un_entier::SchemaXML_Quatre_string_un_entier(std::ostream& sort, Enum_IO_XML enu) const
{
  TypeSchema(sort, enu, "Quatre_string_un_entier", "type simple pour definir quatre string et un entier ",
             {{"n", "xs:string"}, {"x", "xs:string"}, {"y", "xs:string"}, {"z", "xs:string"}, {"i", "xs:int"}});
}

std::ostream& Quatre_string_un_entier::EcritXML_Quatre_string_un_entier(std::ostream& sort) const
{
  const char* e = "Quatre_string_un_entier::EcritXML_Quatre_string_un_entier(... \n";
  return sort << "<Quatre_string_un_entier> nom1= " << Mot(nom1, e) << " nom2= " << Mot(nom2, e)
              << " nom3= " << Mot(nom3, e) << " " << "nom4= " << Mot(nom4, e) << " n= " << n
              << " </Quatre_string_un_entier>";
}

// A stream already failed on entry changes no field, because each extraction then returns at once.
// The caller must test the stream afterwards, as nothing here reports a failure in another way.
std::istream& Quatre_string_un_entier::LectXML_Quatre_string_un_entier(std::istream& ent)
{
  Entete(ent);
  Valeur(ent, nom1);
  Valeur(ent, nom2);
  Valeur(ent, nom3);
  Valeur(ent, nom4);
  return Valeur(ent, n);
}
