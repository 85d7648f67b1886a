/*
 * Compares the XML schema text that the point types write for a requested section.
 * XML_TYPE_GLOBAUX yields the type definition, the point and element sections yield nothing, and a
 * section that is not handled yields a message whose destination depends on the type. Some
 * definitions are compared in full, the remaining ones by their type name, with the expected text
 * assembled from shared pieces.
 */
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

#include "KvTestSupport.h"
#include "enums/Enum_IO_XML.h"
#include "geometry/Coordonnee1.h"
#include "geometry/Coordonnee1B.h"
#include "geometry/Coordonnee1H.h"
#include "geometry/Coordonnee2.h"
#include "geometry/Coordonnee2B.h"
#include "geometry/Coordonnee2H.h"
#include "geometry/Coordonnee3.h"
#include "geometry/Coordonnee3B.h"
#include "geometry/Coordonnee3H.h"

namespace {

// Takes a plain function pointer, which works because the schema writers are static members with
// one common signature. What a writer sends to standard output is not part of the returned string.
std::string Schema(void (*f)(std::ostream&, Enum_IO_XML), Enum_IO_XML t)
{
  std::ostringstream s;
  f(s, t);
  return s.str();
}

// Expected element for a list of exactly n reals: n is inserted as both the minimum and the
// maximum length, so "3" admits neither 2 nor 4 values.
std::string kListe(const char* n)
{
  return std::string("\n        <xs:element name=\"coordonnees\" >\n            <xs:simpleType>"
                     "\n          \t <xs:restriction base=\"liste_de_reels\">\n                <xs:minLength value=\"") +
         n + "\" />\n                <xs:maxLength value=\"" + n +
         "\" />\n              </xs:restriction>\n            </xs:simpleType>\n        </xs:element>";
}

TEST(SchemaXML, VariableDimensionTypes)
{
  // The body is common to the three variable-dimension types, which differ only in banner and type
  // name. The list length runs from 1 to 3 because the dimension is not known in advance.
  const std::string corps =
      "\n    <xs:annotation>\n      <xs:documentation> coordonnee de dimension 1 ou 2 ou 3: elements: "
      "\n          un entier (dim) donnant la dimension, et dim reels \n      </xs:documentation>"
      "\n    </xs:annotation>\n    <xs:sequence>\n        <xs:element name=\"dimension\" type=\"xs:double\" />"
      "\n        <xs:element name=\"coordonnees\" >\n            <xs:simpleType>"
      "\n          \t <xs:restriction base=\"liste_de_reels\">\n                <xs:minLength value=\"1\" />"
      "\n                <xs:maxLength value=\"3\" />\n              </xs:restriction>\n            </xs:simpleType>"
      "\n        </xs:element>\n    </xs:sequence>\n</xs:complexType>";
  EXPECT_EQ(Schema(&Coordonnee::SchemaXML_Coordonnee, XML_TYPE_GLOBAUX),
            "\n <!--  *************************** Coordonnee ***************************  -->"
            "\n<xs:complexType name=\"COORDONNEE\" >" + corps);
  // The comparison is exact down to the blanks: this banner has two spaces after the name, the
  // other two have one.
  EXPECT_EQ(Schema(&CoordonneeB::SchemaXML_Coordonnee, XML_TYPE_GLOBAUX),
            "\n <!--  *************************** CoordonneeB  ***************************  -->"
            "\n<xs:complexType name=\"COORDONNEE_B\" >" + corps);
  EXPECT_EQ(Schema(&CoordonneeH::SchemaXML_Coordonnee, XML_TYPE_GLOBAUX),
            "\n <!--  *************************** CoordonneeH ***************************  -->"
            "\n<xs:complexType name=\"COORDONNEE_H\" >" + corps);
  for (Enum_IO_XML t : {XML_IO_POINT_INFO, XML_IO_POINT_BI, XML_IO_ELEMENT_FINI})
  {
    EXPECT_EQ(Schema(&Coordonnee::SchemaXML_Coordonnee, t), "");
    EXPECT_EQ(Schema(&CoordonneeH::SchemaXML_Coordonnee, t), "");
  }
  // For an unhandled section the plain type writes its message into the schema stream, while the
  // covariant type leaves the stream empty.
  EXPECT_EQ(Schema(&Coordonnee::SchemaXML_Coordonnee, XML_ACTION_INTERACTIVE), "\n SchemaXML: cas non pris en compte ");
  EXPECT_EQ(Schema(&CoordonneeB::SchemaXML_Coordonnee, XML_ACTION_INTERACTIVE), "");
}

TEST(SchemaXML, FixedSizeTypes)
{
  // With a fixed size there is no dimension element, and the list must hold exactly three reals.
  EXPECT_EQ(Schema(&Coordonnee3B::SchemaXML_Coordonnee, XML_TYPE_GLOBAUX),
            "\n <!--  *************************** CoordonneeB dim 3 ***************************  -->"
            "\n<xs:complexType name=\"COORDONNEE_3B\" >\n    <xs:annotation>"
            "\n      <xs:documentation> coordonnee de dimension  3: elements: \n          3 reels "
            "\n      </xs:documentation>\n    </xs:annotation>\n    <xs:sequence>" +
                kListe("3") + "\n    </xs:sequence>\n</xs:complexType>");
  // A single component is declared directly as an xs:double, without the restricted list used for
  // 2 and 3 components, and the documentation has the singular "1 reel".
  EXPECT_EQ(Schema(&Coordonnee1::SchemaXML_Coordonnee, XML_TYPE_GLOBAUX),
            "\n <!--  *************************** Coordonnee dim 1 ***************************  -->"
            "\n<xs:complexType name=\"COORDONNEE_1\" >\n    <xs:annotation>"
            "\n      <xs:documentation> coordonnee de dimension  1: elements: \n          1 reel "
            "\n      </xs:documentation>\n    </xs:annotation>\n    <xs:sequence>"
            "\n       <xs:element name=\"coordonnees\" type=\"xs:double\" />\n    </xs:sequence>\n</xs:complexType>");
  struct Cas { void (*f)(std::ostream&, Enum_IO_XML); const char* nom; };
  // The closing quote belongs to the searched name: without it COORDONNEE_2 would also be found in
  // COORDONNEE_2B or COORDONNEE_2H, and a wrong type would go unnoticed.
  const Cas cas[] = {{&Coordonnee2::SchemaXML_Coordonnee, "COORDONNEE_2\""}, {&Coordonnee2B::SchemaXML_Coordonnee, "COORDONNEE_2B\""},
                     {&Coordonnee2H::SchemaXML_Coordonnee, "COORDONNEE_2H\""}, {&Coordonnee3::SchemaXML_Coordonnee, "COORDONNEE_3\""},
                     {&Coordonnee3H::SchemaXML_Coordonnee, "COORDONNEE_3H\""}, {&Coordonnee1H::SchemaXML_Coordonnee, "COORDONNEE_1H\""},
                     {&Coordonnee1B::SchemaXML_Coordonnee, "COORDONNEE_1B\""}};
  for (const Cas& c : cas)
  {
    const std::string s = Schema(c.f, XML_TYPE_GLOBAUX);
    EXPECT_NE(s.find(c.nom), std::string::npos) << c.nom;
    // The same types must stay silent for a section that holds data and no type definitions.
    EXPECT_EQ(Schema(c.f, XML_IO_POINT_BI), "") << c.nom;
  }
  // From two components on the documentation uses the plural.
  EXPECT_NE(Schema(&Coordonnee2H::SchemaXML_Coordonnee, XML_TYPE_GLOBAUX).find("\n          2 reels "), std::string::npos);
}

TEST(SchemaXML, UnhandledSectionsOfFixedSizeTypes)
{
  // the one-component plain and covariant types answer in the schema itself
  EXPECT_EQ(Schema(&Coordonnee1B::SchemaXML_Coordonnee, XML_ACTION_INTERACTIVE), "\n SchemaXML: cas non pris en compte ");
  // the others on standard output
  std::string ecrit;
  // The call runs inside the capture and stores its stream text in ecrit, so one call shows both
  // outputs: nothing in the schema, the message on the console.
  const std::string console =
      kvtest::CaptureCout([&] { ecrit = Schema(&Coordonnee3::SchemaXML_Coordonnee, XML_ACTION_INTERACTIVE); });
  EXPECT_EQ(ecrit, "");
  EXPECT_EQ(console, "\n *** attention cas non pris en compte pour le moment  XML_TYPE_GLOBAUX= XML_TYPE_GLOBAUX "
                     " Coordonnee3::SchemaXML_Coordonnee(ostream& sort,const Enum_IO_XML enu) \n");
}

}  // namespace
