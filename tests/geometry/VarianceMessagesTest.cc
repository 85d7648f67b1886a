/*
 * Runs the same tests on the covariant and contravariant classes and checks that each one signs
 * its messages, printed text and schema with its own letter. Two trait structures give the types,
 * the letters and the few texts or method names that do not follow from a change of letter. The
 * fixture Variance turns a pattern such as "Coordonnee@" into the name for the current trait, and
 * the typed tests go through tables of calls that must stop with the resulting text. A separate
 * test covers dimension 1, where the two classes behave differently.
 */
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

#include "KvTestSupport.h"
#include "containers/Tableau.h"
#include "enums/Enum_IO_XML.h"
#include "geometry/Base3D3B.h"
#include "geometry/Base3D3H.h"
#include "geometry/BaseB.h"
#include "geometry/BaseH.h"
#include "geometry/Coordonnee1B.h"
#include "geometry/Coordonnee1H.h"
#include "geometry/Coordonnee2B.h"
#include "geometry/Coordonnee2H.h"
#include "geometry/Coordonnee3B.h"
#include "geometry/Coordonnee3H.h"
#include "geometry/CoordonneeB.h"
#include "geometry/CoordonneeH.h"
#include "geometry/Vecteur.h"

// Each twin of a pair written once names itself in its messages, its text form and its
// schema: the names, and the places where the twins' texts part, for both variances.

namespace variance_messages {

// Traits of the B side. The typed tests reach these members through TypeParam, so Contravariant
// has to offer the same names.
struct Covariant
{
  using Point = CoordonneeB;
  using Point1 = Coordonnee1B;
  using Point3 = Coordonnee3B;
  using Base = BaseB;
  using Base3 = Base3D3B;
  // Letters put in place of '@' and '%' by Variance::N.
  static constexpr const char* v = "B";
  static constexpr const char* autre = "H";
  // Written out in full because the spacing before the stars is not the same on the two sides; a
  // pattern with '@' could match just one of them.
  static constexpr const char* schema = "*************************** CoordonneeB  ***";
  // The H text names its parameter i and this one does not, so it cannot be a pattern either.
  static constexpr const char* parenthese_base = "BaseB::OPERATOR() (int ) const \n";
  static constexpr const char* coordo_base = "BaseB::CoordoB(i) \n";
  // The argument names differ too: gammaH here, betaB on the other side.
  static constexpr const char* theta_nombre =
      "le nombre de vecteur de this et gammaH est different\n BaseB::ChangeBase_theta_vers_Xi(BaseB& apB, const BaseH& gammaH)";
  static constexpr const char* oppose = " il n'est pas possible de transformer en CoordonneeH !\n CoordonneeB::Bas_haut()const";
  // Gives one name to the change of variance, which is Bas_haut here and Haut_bas in the other
  // trait, so that a single table entry serves both.
  static Point::Duale Oppose(const Point& p) { return p.Bas_haut(); }
  // Same purpose for CoordoB and CoordoH.
  static Point& Coordo(Base& b, int i) { return b.CoordoB(i); }
};

// Mirror of Covariant for the H side; a text added to one of them is needed in the other as soon
// as a typed test uses it.
struct Contravariant
{
  using Point = CoordonneeH;
  using Point1 = Coordonnee1H;
  using Point3 = Coordonnee3H;
  using Base = BaseH;
  using Base3 = Base3D3H;
  static constexpr const char* v = "H";
  static constexpr const char* autre = "B";
  static constexpr const char* schema = "*************************** CoordonneeH ***";
  static constexpr const char* parenthese_base = "BaseH::OPERATOR() (int i) const \n";
  // Two spaces before the line end, against one in the B text.
  static constexpr const char* coordo_base = "BaseH::CoordoH(i)  \n";
  static constexpr const char* theta_nombre =
      "le nombre de vecteur de this et betaB est different\n BaseH::ChangeBase_theta_vers_Xi(BaseB& apH, const BaseH& betaB)";
  static constexpr const char* oppose = " il n'est pas possible de transformer en CoordonneeB !\n CoordonneeH::Haut_bas()const";
  static Point::Duale Oppose(const Point& p) { return p.Haut_bas(); }
  static Point& Coordo(Base& b, int i) { return b.CoordoH(i); }
};

template <class T>
class Variance : public ::testing::Test
{
 protected:
  // s with every '@' replaced by this variance's letter and every '%' by the other's.
  static std::string N(const std::string& s)
  {
    // For Covariant "Coordonnee@ %" becomes "CoordonneeB H". Both marks are always replaced, so a
    // text that needs a literal '@' or '%' cannot go through here.
    std::string r;
    // The last branch builds a std::string, which makes the whole conditional a string although v
    // and autre are character pointers.
    for (char c : s) r += (c == '@') ? T::v : (c == '%') ? T::autre : std::string(1, c);
    return r;
  }
};

using Variances = ::testing::Types<Covariant, Contravariant>;
// Each TYPED_TEST below is run once for Covariant and once for Contravariant.
TYPED_TEST_SUITE(Variance, Variances);

TYPED_TEST(Variance, PointStopsNameTheTwin)
{
  using P = typename TypeParam::Point;
  // Dimensions 3, 2 and none: a with b gives the unequal sizes, and vide is the point that cannot
  // be converted.
  const P a(1., 2., 3.), b(1., 2.), vide;
  // Null and modifiable: its zero length makes Normer divide by zero, and its dimension 2 clashes
  // with a in += and -=.
  P z(0., 0.);
  // The texts are patterns, translated by N when compared; TypeParam::oppose contains no mark and
  // passes through unchanged.
  const struct
  {
    std::function<void()> f;
    std::string texte;
  } cas[] = {
      {[] { P(4); }, "\nErreur de dimension !\nCoordonnee@::Coordonnee@ (int ) \n"},
      {[&] { a(4); }, "\nErreur de dimension !\nCoordonnee@::OPERATOR() (int ) \n"},
      {[&] { z.Change_dim(4); }, "\nCoordonnee@::Change_dim(int dim) "},
      {[&] { a + b; }, "\nErreur : dimensions non egales !\nCoordonnee@::OPERATOR+ (Coordonnee@ ) \n"},
      {[&] { a - b; }, "Coordonnee@::OPERATOR- (Coordonnee@ ) \n"},
      {[&] { z += a; }, "Coordonnee@::OPERATOR+= (Coordonnee@ ) \n"},
      {[&] { z -= a; }, "Coordonnee@::OPERATOR-= (Coordonnee@ ) \n"},
      {[&] { a / 0.; }, "\n erreur, division par zero \nCoordonnee@::operator/ (double val) "},
      {[&] { z /= 0.; }, "\n erreur, division par zero \nCoordonnee@::operator/= (double val) "},
      {[&] { z.Normer(); }, "\n erreur, division par zero \nCoordonnee@::Normer () "},
      {[&] { vide.Coor(); }, "transformer en Coordonnee !\n Coordonnee@::Coor()const"},
      {[&] { TypeParam::Oppose(vide); }, TypeParam::oppose},
  };
  for (const auto& c : cas)
  {
    const auto r = kvtest::ExecuteJusquArret(c.f);
    // this-> is required: N belongs to a base class that depends on the template parameter and
    // would not be found otherwise.
    EXPECT_TRUE(r.arrete) << this->N(c.texte);
    EXPECT_NE(r.sortie.find(this->N(c.texte)), std::string::npos) << r.sortie;
  }
}

TYPED_TEST(Variance, PointTextFormAndSchemaNameTheTwin)
{
  using P = typename TypeParam::Point;
  std::ostringstream s;
  s << P(1., 2.);
  // rfind with position 0 can match at the very start or nowhere, so this tests a prefix; the
  // components that follow are left free.
  EXPECT_EQ(s.str().rfind(this->N("Coordonnee@  dim= 2 "), 0), 0u) << s.str();
  // Well formed apart from the letter: the text of the other variance must be refused, not read as
  // a point of this one.
  std::istringstream autre(this->N("Coordonnee%  dim= 1 5"));
  P lu;
  KV_EXPECT_STOP(autre >> lu, "");
  std::ostringstream x;
  P::SchemaXML_Coordonnee(x, XML_TYPE_GLOBAUX);
  EXPECT_NE(x.str().find(TypeParam::schema), std::string::npos) << x.str();
  EXPECT_NE(x.str().find(this->N("<xs:complexType name=\"COORDONNEE_@\" >")), std::string::npos);
}

TYPED_TEST(Variance, FixedPointsNameTheTwin)
{
  using P1 = typename TypeParam::Point1;
  using P3 = typename TypeParam::Point3;
  P3 p(1., 2., 3.);
  // Two components offered to constructors that need three, once as a point and once as the
  // Vecteur below.
  const typename TypeParam::Point d2(1., 2.);
  Vecteur v(2);
  // A point of fixed dimension has nothing to release or resize: Change_dim is refused even for 3,
  // the dimension it already has.
  const struct
  {
    std::function<void()> f;
    std::string texte;
  } cas[] = {
      {[&] { p.Libere(); }, "\nErreur cette fonction n'a pas cours !! !\nCoordonnee3@::Libere () \n"},
      {[&] { p.Change_dim(3); }, "\nErreur cette fonction n'a pas cours !! !\nCoordonnee3@::Change_dim(int dimen) \n"},
      {[&] { P3 q(d2); }, "Coordonnee3@::Coordonnee3@ (const Coordonnee& c) \n"},
      {[&] { P3 q(v); }, "en Coordonnee3@ il faut que sa dimension soit  3, ici elle est : 2\nCoordonnee3@::Coordonnee3@ (Vecteur& vec)"},
      {[&] { p / 0.; }, "\n erreur, division par zero \nCoordonnee3@::operator/ (double val) "},
      {[&] { P1 q(1.); q /= 0.; }, "\n erreur, division par zero \nCoordonnee1@::operator/= (double val) "},
  };
  for (const auto& c : cas)
  {
    const auto r = kvtest::ExecuteJusquArret(c.f);
    EXPECT_TRUE(r.arrete) << this->N(c.texte);
    EXPECT_NE(r.sortie.find(this->N(c.texte)), std::string::npos) << r.sortie;
  }
  std::ostringstream x;
  P3::SchemaXML_Coordonnee(x, XML_TYPE_GLOBAUX);
  // Title and type name carry the dimension as well as the letter.
  EXPECT_NE(x.str().find(this->N("*** Coordonnee@ dim 3 ***")), std::string::npos) << x.str();
  EXPECT_NE(x.str().find(this->N("name=\"COORDONNEE_3@\"")), std::string::npos);
}

// The one place where the twins of dimension 1 part: an unknown section of the schema.
TEST(VarianceCoordonnee1, SchemaOfAnUnknownSection)
{
  std::ostringstream b, h;
  // The B class writes its notice into the stream it was given and leaves the console empty.
  const auto rb = kvtest::ExecuteJusquArret([&] { Coordonnee1B::SchemaXML_Coordonnee(b, XML_STRUCTURE_DONNEE); });
  // The H class does the reverse: the stream stays empty and its signature goes to the console
  // output.
  const auto rh = kvtest::ExecuteJusquArret([&] { Coordonnee1H::SchemaXML_Coordonnee(h, XML_STRUCTURE_DONNEE); });
  EXPECT_EQ(b.str(), "\n SchemaXML: cas non pris en compte ");
  EXPECT_EQ(rb.sortie, "");
  EXPECT_EQ(h.str(), "");
  EXPECT_NE(rh.sortie.find(" Coordonnee1H::SchemaXML_Coordonnee(ostream& sort,const Enum_IO_XML enu) "), std::string::npos)
      << rh.sortie;
}

TYPED_TEST(Variance, BasesNameTheTwin)
{
  using B = typename TypeParam::Base;
  using B3 = typename TypeParam::Base3;
  // Two vectors of dimension 3, so index 3 is already outside.
  B b(3, 2);
  // Three vectors against the two of b, which triggers the refusal in ChangeBase_theta_vers_Xi.
  typename TypeParam::Base::Duale g(3, 3);
  B3 b3(true);
  // Selects the const accessor, whose message ends with "const", unlike the one reached through
  // b3.
  const B3& c3 = b3;
  // An empty table: both constructors that receive it report a size of 0.
  const Tableau<typename TypeParam::Point> vide;
  // Constructors are refused for dimension 0, for four vectors in dimension 3 and for an empty
  // table. The accessors are tried on both sides of their range, with 0 and with one past the end,
  // and print the index received.
  const struct
  {
    std::function<void()> f;
    std::string texte;
  } cas[] = {
      {[] { B(0); }, "\n ** erreur en dimensionnement d'une base, le nombre de vecteur = 0\n Base@::Base@ (int dim)"},
      {[] { B(3, 4, 1.); }, "= 0\n Base@::Base@ (int dim,int n,double s)"},
      {[&] { B(3, vide); }, "= 0\n Base@::Base@ (int dim,const Tableau<Coordonnee@ > & v1)"},
      {[&] { B(3, 2, vide); }, "v1.Taille = 0\nBase@::Base@ (int dim,int n,Tableau<Coordonnee@ >  v1) \n"},
      {[&] { b(3); }, std::string(" i = 3\n") + TypeParam::parenthese_base},
      {[&] { TypeParam::Coordo(b, 3); }, std::string(" i = 3\n") + TypeParam::coordo_base},
      {[&] { b.Coordo(0); }, " i = 0\nBase@::Coordo(int i) \n"},
      {[&] { b.ChangeBase_theta_vers_Xi(b, g); }, TypeParam::theta_nombre},
      {[&] { b3(4); }, " i = 4\nBase3D3@::OPERATOR() (int )  \n"},
      {[&] { c3(0); }, " i = 0\nBase3D3@::OPERATOR() (int ) const \n"},
      {[&] { b3(4, 1); }, " i = 4\n Base3D3@::operator () (int i,int j)\n"},
      {[&] { c3(1, 4); }, "\nErreur : composante inexistante !\n j = 4\n Base3D3@::operator () (int i,int j)\n"},
  };
  for (const auto& c : cas)
  {
    const auto r = kvtest::ExecuteJusquArret(c.f);
    EXPECT_TRUE(r.arrete) << this->N(c.texte);
    EXPECT_NE(r.sortie.find(this->N(c.texte)), std::string::npos) << r.sortie;
  }
  std::ostringstream s, s3;
  s << b;
  s3 << b3;
  EXPECT_EQ(s.str().rfind(this->N("Base@  3 2 "), 0), 0u) << s.str();
  EXPECT_EQ(s3.str().rfind(this->N("Base3D3@  Coordonnee@  dim= 3 "), 0), 0u) << s3.str();
  // Five vectors in dimension 3. The text stops after the sizes, and the expected message is about
  // the count, so the refusal comes before the components are needed.
  std::istringstream lu(this->N("Base@  3 5 Tableau :taille= 5"));
  KV_EXPECT_STOP(lu >> b, this->N("le nombre de vecteurs lu(e) non valide : 5\n operator >> (istream & ent, Base@ & b) "));
}

}  // namespace
