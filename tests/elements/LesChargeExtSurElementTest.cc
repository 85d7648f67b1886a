// The record of loads applied to an element: sizing, zeroing, copy and assignment, and the
// restart text written and read back.

#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "KvTestSupport.h"
#include "elements/LesChargeExtSurElement.h"
#include "frame/ParaGlob.h"

namespace {

// Creates a ParaGlob of dimension 3 only when ParaGlob::param is null; otherwise the pointer stays
// null and the existing instance is used. Each test declares it first, so it outlives the records
// built after it.
struct Espace3
{
  std::unique_ptr<ParaGlob> para{ParaGlob::param ? nullptr : std::make_unique<ParaGlob>(3)};
};

// Gives the restart text of a record. The tests also use it to compare two whole records, since
// equal texts stand for equal tables, sizes and values.
std::string Texte(const LesChargeExtSurElement& a)
{
  std::ostringstream s;
  s << a;
  return s.str();
}

// Reads into a record that may already hold tables; what it held before must not show afterwards.
// Only the fail state is checked, so reaching the end of the text is accepted.
void Relit(const std::string& texte, LesChargeExtSurElement& a)
{
  std::istringstream ent(texte);
  ent >> a;
  EXPECT_FALSE(ent.fail());
}

// A record with every table present, face 2 (of 6) loaded with 4 points in the per-face
// tables, non-trivial values everywhere.
LesChargeExtSurElement Rempli()
{
  LesChargeExtSurElement a;
  // The outer table has to be sized before its accessor is dereferenced, because a record without
  // that table returns a null pointer.
  a.LesPressionsExternes_Change_taille(6);
  (*a.LesPressionsExternes())(2).Change_taille(4);
  for (int p = 1; p <= 4; ++p)
  {
    Pression_appliquee& pa = (*a.LesPressionsExternes())(2)(p);
    // The thirds and sevenths have no finite decimal or binary form, so an exact comparison after
    // reading back fails if the text drops digits. For p = 4 the pressure is 6 + 1/3.
    pa.press = 1.5 * p + 1. / 3.;
    pa.P = Coordonnee(0.1 * p, -2. / 7., 3e-12 * p);
  }
  a.Force_volume_Change_taille(8);
  for (int p = 1; p <= 8; ++p) (*a.Force_volume())(p) = Coordonnee(p, -p, 1. / p);
  a.LesEffortsDirFixe_Change_taille(6);
  (*a.LesEffortsDirFixe())(3).Change_taille(2, Coordonnee(1., 2., 3.));
  a.LesPressDir_Change_taille(6);
  (*a.LesPressDir())(6).Change_taille(1, Coordonnee(-4., 0.5, 1e300));
  a.LesHydroDyna_Change_taille(6);
  (*a.LesHydroDyna())(1).Change_taille(1);
  Force_hydroDyna& h = (*a.LesHydroDyna())(1)(1);
  h.F_n = Coordonnee(1., 0., 0.);
  h.F_t = Coordonnee(0., 1. / 3., 0.);
  // Together with the 1e300 above, this takes the exponents of the written text far from the usual
  // range.
  h.T = Coordonnee(0., 0., -1e-200);
  a.LesLineique_Change_taille(12);
  (*a.LesLineique())(12).Change_taille(2, Coordonnee(7., 8., 9.));
  a.LesLineiqueSuiveuse_Change_taille(12);
  (*a.LesLineiqueSuiveuse())(1).Change_taille(3, Coordonnee(0.25, 0.5, 0.75));
  return a;
}

// Inner tables of size 0 pass without a check, so callers test the sizes separately. The dimension
// is checked besides the norm so that a zeroed vector must still have three components.
void VerifieToutZero(const Tableau<Tableau<Coordonnee> >& t)
{
  for (int i = 1; i <= t.Taille(); ++i)
    for (int p = 1; p <= t(i).Taille(); ++p)
    {
      EXPECT_EQ(t(i)(p).Dimension(), 3);
      EXPECT_EQ(t(i)(p).Norme(), 0.);
    }
}

}  // namespace

TEST(LesChargeExtSurElement, NeufEcritLuSeptTablesAbsentes)
{
  Espace3 e;
  LesChargeExtSurElement a;
  const std::string texte = Texte(a);
  // The comparison covers the whole text: the order of the seven groups, their labels and the
  // spaces are all part of the format.
  EXPECT_EQ(texte, "\n LesChargeExtSurElement \nPress:  0 F_vol:  0 F_DirFixe:  0 F_Dir:  0 F_HydroDyna:  0 "
                   "F_lin:  0 F_linSuiv:  0 ");
  LesChargeExtSurElement b = Rempli();
  Relit(texte, b);  // every count 0 releases the tables that were present
  EXPECT_EQ(b.LesPressionsExternes(), nullptr);
  EXPECT_EQ(b.Force_volume(), nullptr);
  EXPECT_EQ(b.LesEffortsDirFixe(), nullptr);
  EXPECT_EQ(b.LesPressDir(), nullptr);
  EXPECT_EQ(b.LesHydroDyna(), nullptr);
  EXPECT_EQ(b.LesLineique(), nullptr);
  EXPECT_EQ(b.LesLineiqueSuiveuse(), nullptr);
  b.Zero();  // absent tables are skipped
  EXPECT_EQ(Texte(b), texte);
}

TEST(LesChargeExtSurElement, EcritLuALIdentique)
{
  Espace3 e;
  const LesChargeExtSurElement a = Rempli();
  const std::string texte = Texte(a);
  // The 6 appears twice: first as the count that tells the reader the table is present, then as
  // the size in the table's own text.
  EXPECT_NE(texte.find("Press: 6 Tableau :taille= 6 "), std::string::npos) << texte;
  EXPECT_NE(texte.find(" Press "), std::string::npos);
  EXPECT_NE(texte.find(" F_n "), std::string::npos);

  LesChargeExtSurElement b;
  Relit(texte, b);
  ASSERT_NE(b.LesPressionsExternes(), nullptr);
  const Tableau<Tableau<Pression_appliquee> >& pr = *b.LesPressionsExternes();
  ASSERT_EQ(pr.Taille(), 6);
  // The faces without load must come back as empty entries, so that face 2 keeps its index.
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(pr(i).Taille(), i == 2 ? 4 : 0) << i;
  for (int p = 1; p <= 4; ++p)
  {
    const Pression_appliquee& x = (*a.LesPressionsExternes())(2)(p);
    EXPECT_EQ(pr(2)(p).press, x.press);
    for (int c = 1; c <= 3; ++c) EXPECT_EQ(pr(2)(p).P(c), x.P(c));
  }
  ASSERT_NE(b.LesHydroDyna(), nullptr);
  EXPECT_EQ((*b.LesHydroDyna())(1)(1).T(3), -1e-200);
  EXPECT_EQ((*b.LesHydroDyna())(1)(1).F_t(2), 1. / 3.);
  EXPECT_EQ((*b.LesPressDir())(6)(1)(3), 1e300);
  EXPECT_EQ((*b.Force_volume())(3)(3), 1. / 3.);
  // Writing the record again covers the tables and entries that the checks above do not visit.
  EXPECT_EQ(Texte(b), texte);

  // read over a record whose tables have other sizes: the sizes written win
  LesChargeExtSurElement c;
  // Size 2 stands against 12 in the text, and size 1 against 8, so both tables have to grow during
  // the reading.
  c.LesLineique_Change_taille(2);
  c.Force_volume_Change_taille(1);
  Relit(texte, c);
  EXPECT_EQ(Texte(c), texte);
}

TEST(LesChargeExtSurElement, EnteteFausseArrete)
{
  Espace3 e;
  LesChargeExtSurElement a;
  std::istringstream ent("LesChargesExt Press: 0");
  KV_EXPECT_STOP(ent >> a, "\nErreur, en lecture d'une instance  LesChargeExtSurElement "
                           " on attendait LesChargeExtSurElement et on a lue: LesChargesExt");
  // The header and the count 2 are well formed here, so the stop comes from the word found where
  // the table should begin.
  std::istringstream corps("LesChargeExtSurElement Press: 2 pasUnTableau");
  KV_EXPECT_STOP(corps >> a, "");
}

TEST(LesChargeExtSurElement, ZeroGardeLesTailles)
{
  Espace3 e;
  LesChargeExtSurElement a = Rempli();
  a.Zero();
  const Tableau<Tableau<Pression_appliquee> >& pr = *a.LesPressionsExternes();
  ASSERT_EQ(pr.Taille(), 6);
  ASSERT_EQ(pr(2).Taille(), 4);
  for (int p = 1; p <= 4; ++p)
  {
    EXPECT_EQ(pr(2)(p).press, 0.);
    EXPECT_EQ(pr(2)(p).P.Dimension(), 3);
    EXPECT_EQ(pr(2)(p).P.Norme(), 0.);
  }
  ASSERT_EQ(a.Force_volume()->Taille(), 8);
  for (int p = 1; p <= 8; ++p) EXPECT_EQ((*a.Force_volume())(p).Norme(), 0.);
  // These four tables share one type, which lets a single loop check them; the pressures, volume
  // forces and hydrodynamic forces are checked on their own.
  for (auto* t : {a.LesEffortsDirFixe(), a.LesPressDir(), a.LesLineique(), a.LesLineiqueSuiveuse()})
    VerifieToutZero(*t);
  EXPECT_EQ((*a.LesLineique())(12).Taille(), 2);
  const Force_hydroDyna& h = (*a.LesHydroDyna())(1)(1);
  // Norms are not negative, so a zero sum means that each of the three is zero.
  EXPECT_EQ(h.F_n.Norme() + h.F_t.Norme() + h.T.Norme(), 0.);
  EXPECT_EQ(h.T.Dimension(), 3);
}

TEST(LesChargeExtSurElement, ChangementsDeTaille)
{
  Espace3 e;
  LesChargeExtSurElement a = Rempli();
  // the volume table keeps its values at the same size only; any other size gives zeros
  a.Force_volume_Change_taille(8);
  EXPECT_EQ((*a.Force_volume())(2)(1), 2.);
  // Size 4 shrinks the table from 8 and size 10 enlarges it from 4, so both directions are
  // covered.
  for (int n : {4, 10})
  {
    a.Force_volume_Change_taille(n);
    ASSERT_EQ(a.Force_volume()->Taille(), n);
    for (int p = 1; p <= n; ++p)
    {
      EXPECT_EQ((*a.Force_volume())(p).Dimension(), 3);
      EXPECT_EQ((*a.Force_volume())(p).Norme(), 0.);
    }
  }
  // the per-face tables keep their first entries
  a.LesPressionsExternes_Change_taille(3);
  // Face 2 survives the cut from 6 faces to 3, and its fourth point still holds 1.5 * 4 + 1/3.
  EXPECT_EQ((*a.LesPressionsExternes())(2)(4).press, 6. + 1. / 3.);
  a.LesLineiqueSuiveuse_Change_taille(20);
  ASSERT_EQ(a.LesLineiqueSuiveuse()->Taille(), 20);
  EXPECT_EQ((*a.LesLineiqueSuiveuse())(1)(3)(3), 0.75);
  EXPECT_EQ((*a.LesLineiqueSuiveuse())(20).Taille(), 0);
  // a new table holds n empty entries
  LesChargeExtSurElement b;
  b.LesHydroDyna_Change_taille(2);
  ASSERT_NE(b.LesHydroDyna(), nullptr);
  EXPECT_EQ(b.LesHydroDyna()->Taille(), 2);
  EXPECT_EQ((*b.LesHydroDyna())(1).Taille(), 0);
  KV_EXPECT_STOP(b.LesPressDir_Change_taille(-1), "");
}

TEST(LesChargeExtSurElement, CopieEtAffectation)
{
  Espace3 e;
  const LesChargeExtSurElement a = Rempli();
  LesChargeExtSurElement copie(a);
  EXPECT_EQ(Texte(copie), Texte(a));
  (*copie.LesPressDir())(6)(1)(1) = 99.;
  EXPECT_EQ((*a.LesPressDir())(6)(1)(1), -4.);  // deep copy

  // absent in the source releases the target's table; present in both or source only copies
  LesChargeExtSurElement cible = Rempli();
  LesChargeExtSurElement source;
  source.LesPressDir_Change_taille(2);
  cible = source;
  EXPECT_EQ(cible.LesHydroDyna(), nullptr);
  EXPECT_EQ(cible.LesPressionsExternes(), nullptr);
  ASSERT_NE(cible.LesPressDir(), nullptr);
  EXPECT_EQ(cible.LesPressDir()->Taille(), 2);
  EXPECT_EQ(Texte(cible), Texte(source));
  // The opposite direction: the target now lacks six tables that the source has, and they must be
  // created.
  cible = a;
  EXPECT_EQ(Texte(cible), Texte(a));
}
