// XML forms of the small value records: exact texts, schema types, reading back.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <string>

#include "KvTestSupport.h"
#include "containers/Basiques.h"
#include "enums/Enum_IO_XML.h"

namespace {

// Checks the XML text of small records by comparing whole strings, by searching a schema for
// fragments and by writing records to a stream and reading them back. The helper gives the
// caller's lambda a fresh string stream and returns what it wrote, so each comparison sees the
// output of that call alone. The round trip instead shares one stream between writers and readers,
// which must therefore run in the same order. The last tests cover input with other labels, a
// failed extraction and names the writer refuses.
template <class F>
std::string Texte(F f)
{
  std::ostringstream s;
  f(s);
  return s.str();
}

}  // namespace

TEST(BasiquesXml, TextesExacts)
{
  DeuxEntiers de(3, -4);
  EXPECT_EQ(Texte([&](std::ostream& s) { de.EcritXML_DeuxEntiers(s); }), "<DeuxEntiers> un= 3 deux= -4 </DeuxEntiers>");
  Entier_et_Double ed(2, 0.5);
  EXPECT_EQ(Texte([&](std::ostream& s) { ed.EcritXML_Entier_et_Double(s); }),
            "<Entier_et_Double> un= 2 deux= 0.5 </Entier_et_Double>");
  Trois_String ts;
  ts.nom1 = "a", ts.nom2 = "b", ts.nom3 = "c";
  // The match is character for character, so the two spaces before the closing tag are part of the
  // expected text.
  EXPECT_EQ(Texte([&](std::ostream& s) { ts.EcritXML_Trois_String(s); }),
            "<Trois_String> nom1= a nom2= b nom3= c  </Trois_String>");
  CinqEntiers ce;
  ce.un = 1, ce.deux = 2, ce.trois = 3, ce.quatre = 4, ce.cinq = 5;
  // Here quatre= and cinq= are followed by two spaces, the other labels by one.
  EXPECT_EQ(Texte([&](std::ostream& s) { ce.EcritXML_CinqEntiers(s); }),
            "<CinqEntiers> un= 1 deux= 2 trois= 3 quatre=  4 cinq=  5 </CinqEntiers>");
  Quatre_string_un_entier q;
  q.nom1 = "m1", q.nom2 = "N_a", q.nom3 = "m2", q.nom4 = "F_b", q.n = 2;
  EXPECT_EQ(Texte([&](std::ostream& s) { q.EcritXML_Quatre_string_un_entier(s); }),
            "<Quatre_string_un_entier> nom1= m1 nom2= N_a nom3= m2 nom4= F_b n= 2 </Quatre_string_un_entier>");
}

TEST(BasiquesXml, TypeDuSchemaEtAutresSections)
{
  const DeuxEntiers de;
  // The schema text starts with a newline and ends without one.
  EXPECT_EQ(Texte([&](std::ostream& s) { de.SchemaXML_DeuxEntiers(s, XML_TYPE_GLOBAUX); }),
            "\n <!--  *******************************************************  -->"
            "\n<xs:complexType name=\"DeuxEntiers\" >"
            "\n    <xs:annotation>"
            "\n      <xs:documentation> type simple pour definir deux entiers  </xs:documentation>"
            "\n    </xs:annotation>"
            "\n    <xs:attribute  name=\"un\" type=\"xs:int\" use=\"required\" />"
            "\n    <xs:attribute  name=\"deux\" type=\"xs:int\" use=\"required\" />"
            "\n</xs:complexType>");
  // Each value from 2 to 6 must give the same fallback text, and nothing else, in the stream
  // passed in.
  for (int i = 2; i <= 6; ++i)
    EXPECT_EQ(Texte([&](std::ostream& s) { de.SchemaXML_DeuxEntiers(s, static_cast<Enum_IO_XML>(i)); }),
              "\n SchemaXML: cas non pris en compte ")
        << i;
  const Quatre_string_un_entier q;
  const std::string t = Texte([&](std::ostream& s) { q.SchemaXML_Quatre_string_un_entier(s, XML_TYPE_GLOBAUX); });
  // Each fragment is searched for on its own, so the order of the attributes and the text around
  // them are not checked.
  for (const char* a : {"\"n\" type=\"xs:string\"", "\"x\" type=\"xs:string\"", "\"y\" type=\"xs:string\"",
                        "\"z\" type=\"xs:string\"", "\"i\" type=\"xs:int\""})
    EXPECT_NE(t.find(a), std::string::npos) << a;
}

TEST(BasiquesXml, RelectureDeCeQuiEstEcrit)
{
  std::stringstream flot;
  DeuxEntiers de(3, -4);
  TroisEntiers te;
  te.un = 7, te.deux = 8, te.trois = -9;
  QuatreEntiers qe;
  // Only un and quatre are set, and only these two are compared after reading.
  qe.un = 1, qe.quatre = 44;
  // Both values are exact in binary and short in decimal, so the trip through text can be checked
  // with plain equality.
  DeuxDoubles dd(0.125, -3.5e7);
  Entier_et_Double ed(2, 0.5);
  Deux_String ds("a", "bb");
  String_et_entier se("abc", -3);
  Deux_String_un_entier dsi;
  dsi.nom1 = "V__u", dsi.nom2 = "g", dsi.n = 5;
  Quatre_string_un_entier q;
  q.nom1 = "m1", q.nom2 = "N_a", q.nom3 = "m2", q.nom4 = "F_b", q.n = 2;
  // each text is one line with nothing around it: the caller separates them
  de.EcritXML_DeuxEntiers(flot) << "\n";
  // The writers return the stream, which lets the separator be chained. Without it, a closing tag
  // and the next opening tag would form a single word for whitespace-delimited extraction.
  te.EcritXML_TroisEntiers(flot) << " ";
  qe.EcritXML_QuatreEntiers(flot) << " ";
  dd.EcritXML_DeuxDoubles(flot) << " ";
  ed.EcritXML_Entier_et_Double(flot) << " ";
  ds.EcritXML_Deux_String(flot) << " ";
  se.EcritXML_String_et_entier(flot) << " ";
  dsi.EcritXML_Deux_String_un_entier(flot) << " ";
  q.EcritXML_Quatre_string_un_entier(flot);

  DeuxEntiers de2;
  TroisEntiers te2;
  QuatreEntiers qe2;
  DeuxDoubles dd2;
  Entier_et_Double ed2(0, 0.);
  Deux_String ds2;
  String_et_entier se2;
  Deux_String_un_entier dsi2;
  Quatre_string_un_entier q2;
  // Each reader continues where the previous one stopped, so these calls must follow the order of
  // the writes above.
  de2.LectXML_DeuxEntiers(flot);
  te2.LectXML_TroisEntiers(flot);
  qe2.LectXML_QuatreEntiers(flot);
  dd2.LectXML_DeuxDoubles(flot);
  ed2.LectXML_Entier_et_Double(flot);
  ds2.LectXML_Deux_String(flot);
  se2.LectXML_String_et_entier(flot);
  dsi2.LectXML_Deux_String_un_entier(flot);
  q2.LectXML_Quatre_string_un_entier(flot);
  // A failed stream ends the test here, since the comparisons below would then say little; the
  // whole text is printed to help find the record at fault.
  ASSERT_TRUE(flot) << flot.str();
  EXPECT_EQ(de2.un, 3);
  EXPECT_EQ(de2.deux, -4);
  EXPECT_EQ(te2.trois, -9);
  EXPECT_EQ(qe2.un, 1);
  EXPECT_EQ(qe2.quatre, 44);
  EXPECT_EQ(dd2.un, 0.125);
  EXPECT_EQ(dd2.deux, -3.5e7);
  EXPECT_EQ(ed2.un, 2);
  EXPECT_EQ(ed2.deux, 0.5);
  EXPECT_EQ(ds2, ds);
  EXPECT_EQ(se2, se);
  EXPECT_EQ(dsi2.nom1, "V__u");
  EXPECT_EQ(dsi2.n, 5);
  EXPECT_EQ(q2.nom3, "m2");
  EXPECT_EQ(q2.nom4, "F_b");
  EXPECT_EQ(q2.n, 2);
}

TEST(BasiquesXml, LecteursSansControleDesEtiquettes)
{
  // other tag and label words with the values in the same places: the same fields
  std::istringstream autre("<X> a= 5 b= 6 </X>");
  DeuxEntiers de;
  // Word by word, the tag <X> and the label a= are passed over, 5 goes to un, b= is passed over
  // and 6 goes to deux.
  de.LectXML_DeuxEntiers(autre);
  EXPECT_EQ(de.un, 5);
  EXPECT_EQ(de.deux, 6);
  // a failed extraction leaves the stream failed and the later fields as they were
  std::istringstream faux("<TroisEntiers> un= 1 deux= zz trois= 3 </TroisEntiers>");
  TroisEntiers te;
  // 77 differs from the 3 in the text, so finding it afterwards shows that trois was not assigned
  // once zz had failed to convert for deux.
  te.trois = 77;
  te.LectXML_TroisEntiers(faux);
  EXPECT_FALSE(faux);
  EXPECT_EQ(te.un, 1);
  EXPECT_EQ(te.trois, 77);
}

TEST(BasiquesXml, NomQuiNeSeRelitPasEstRefuse)
{
  // A name such as "deux mots" would be read back as two words, putting mots where the next label
  // is expected.
  for (const char* nom : {"", "deux mots"})
  {
    Deux_String ds(nom, "b");
    std::ostringstream s;
    // The record is built before the checked expression, so the stop has to come from writing it
    // and not from constructing it.
    KV_EXPECT_STOP(ds.EcritXML_Deux_String(s), "Deux_String::EcritXML_Deux_String");
  }
}
