/*
 * Checks a single degree of freedom: its kind, its value and a status that combines fixed or free,
 * variable or data, and in or out of service. Tables of status before and after drive the movement
 * tests, and loops over the 16 status values check the predicates and the fix then free round
 * trip. The remaining tests cover exact equality, the text form and the display of an undefined or
 * complete record.
 */
#include <cmath>
#include <sstream>

#include <gtest/gtest.h>

#include "nodes/Ddl.h"
#include "KvTestSupport.h"

namespace {

struct CasMouvement
{
  const char* nom;
  // A pointer to member lets one loop run every movement on a fresh object.
  void (Ddl::*mouvement)();
  Enum_boolddl avant;
  Enum_boolddl apres;
};

void Fixer(Ddl& d) { d.Change_fixe(true); }

TEST(Ddl, MouvementsDeStatut)
{
  // The movements ending in _ddl act on variables alone: LISIBLE_FIXE and HS_LISIBLE_LIBRE come
  // back unchanged, while FIXE goes out of service and HS_SURFIXE returns to service.
  const CasMouvement cas[] = {
      {"retour SURFIXE", &Ddl::Retour_normal_sur_ou_sous_fixe, SURFIXE, FIXE},
      {"retour HS_LISIBLE_SOUSLIBRE", &Ddl::Retour_normal_sur_ou_sous_fixe, HS_LISIBLE_SOUSLIBRE,
       HS_LISIBLE_LIBRE},
      {"retour LIBRE", &Ddl::Retour_normal_sur_ou_sous_fixe, LIBRE, LIBRE},
      {"variable->donnee HS_SURFIXE", &Ddl::ChangeVariable_a_Donnee, HS_SURFIXE, HS_LISIBLE_SURFIXE},
      {"variable->donnee SOUSLIBRE", &Ddl::ChangeVariable_a_Donnee, SOUSLIBRE, LISIBLE_SOUSLIBRE},
      {"donnee->variable HS_LISIBLE_FIXE", &Ddl::ChangeDonnee_a_Variable, HS_LISIBLE_FIXE, HSFIXE},
      {"hors service LISIBLE_FIXE", &Ddl::Met_hors_service, LISIBLE_FIXE, HS_LISIBLE_FIXE},
      {"hors service SURFIXE", &Ddl::Met_hors_service, SURFIXE, HS_SURFIXE},
      {"en service HS_SOUSLIBRE", &Ddl::Met_en_service, HS_SOUSLIBRE, SOUSLIBRE},
      {"hors service ddl LISIBLE_FIXE", &Ddl::Met_hors_service_ddl, LISIBLE_FIXE, LISIBLE_FIXE},
      {"hors service ddl FIXE", &Ddl::Met_hors_service_ddl, FIXE, HSFIXE},
      {"en service ddl HS_LISIBLE_LIBRE", &Ddl::Met_en_service_ddl, HS_LISIBLE_LIBRE,
       HS_LISIBLE_LIBRE},
      {"en service ddl HS_SURFIXE", &Ddl::Met_en_service_ddl, HS_SURFIXE, SURFIXE},
  };
  for (const CasMouvement& c : cas)
  {
    Ddl d(UX, 1.5, c.avant);
    (d.*c.mouvement)();
    EXPECT_EQ(d.Retour_Fixe(), c.apres) << c.nom;
    EXPECT_EQ(d.Valeur(), 1.5) << c.nom;
  }
}

TEST(Ddl, FixerEtLibererCompte)
{
  // Fixing climbs one step on the scale SOUSLIBRE, LIBRE, FIXE, SURFIXE and freeing goes down one,
  // stopping at either end. The HS and LISIBLE parts of the status are preserved.
  const struct { Enum_boolddl depart, fixe, libere; } cas[] = {
      {LIBRE, FIXE, SOUSLIBRE},
      {FIXE, SURFIXE, LIBRE},
      {SURFIXE, SURFIXE, FIXE},
      {SOUSLIBRE, LIBRE, SOUSLIBRE},
      {HSFIXE, HS_SURFIXE, HSLIBRE},
      {HS_SOUSLIBRE, HSLIBRE, HS_SOUSLIBRE},
      {LISIBLE_SOUSLIBRE, LISIBLE_LIBRE, LISIBLE_SOUSLIBRE},
      {HS_LISIBLE_SURFIXE, HS_LISIBLE_SURFIXE, HS_LISIBLE_FIXE},
  };
  for (const auto& c : cas)
  {
    Ddl a(TEMP, 0., c.depart);
    Fixer(a);
    EXPECT_EQ(a.Retour_Fixe(), c.fixe) << Nom_boolddl(c.depart);
    Ddl b(TEMP, 0., c.depart);
    b.Change_fixe(false);
    EXPECT_EQ(b.Retour_Fixe(), c.libere) << Nom_boolddl(c.depart);
  }
  // Fixing then freeing gives back every status except the saturated ones.
  for (int s = 0; s < 16; ++s)
  {
    Ddl d(X1, 0., static_cast<Enum_boolddl>(s));
    // SURFIXE and its variants cannot climb further, so fixing then freeing ends at FIXE, one step
    // lower than the start. They are left out of the round trip.
    const bool sature_haut = d.Fixe() && d.SousSurFixe();
    d.Change_fixe(true);
    d.Change_fixe(false);
    if (!sature_haut)
    {
      EXPECT_EQ(d.Retour_Fixe(), s) << s;
    }
  }
}

TEST(Ddl, Predicats)
{
  for (int s = 0; s < 16; ++s)
  {
    const Ddl d(X1, 0., static_cast<Enum_boolddl>(s));
    // Odd status values are the fixed ones, so this check ties the predicate to the numbering of
    // the enumeration.
    EXPECT_EQ(d.Fixe(), s % 2 == 1) << s;
    EXPECT_EQ(d.Service(), !Est_HS(static_cast<Enum_boolddl>(s))) << s;
  }
  EXPECT_FALSE(Ddl(X1, 0., HS_SOUSLIBRE).Service());
  EXPECT_FALSE(Ddl(X1, 0., HS_SURFIXE).Service());
  EXPECT_TRUE(Ddl(X1, 0., HS_SURFIXE).UneVariable());
  EXPECT_FALSE(Ddl(X1, 0., LISIBLE_LIBRE).UneVariable());
  EXPECT_TRUE(Ddl(X1, 0., LISIBLE_SOUSLIBRE).SousSurFixe());
  EXPECT_FALSE(Ddl(X1, 0., FIXE).SousSurFixe());
}

TEST(Ddl, EgaliteExacte)
{
  const Ddl a(UX, 1.0, LIBRE);
  // The next double above 1.0 must already count as different: equality uses no tolerance.
  Ddl b(UX, std::nextafter(1.0, 2.0), LIBRE);
  EXPECT_TRUE(a != b);
  b.Valeur() = 1.0;
  EXPECT_TRUE(a == b);
  b.Change_fixe(true);
  EXPECT_FALSE(a == b);
}

TEST(Ddl, EcritureLectureEtMotFaux)
{
  // 0.1 + 0.2 is not the double nearest to 0.3 and needs 17 significant digits in the text to come
  // back equal.
  const Ddl a(SIG12, 0.1 + 0.2, LISIBLE_SURFIXE);
  std::ostringstream sort;
  sort << a;
  EXPECT_EQ(sort.str().rfind("Ddl ", 0), 0u);
  std::istringstream ent(sort.str());
  Ddl b;
  ent >> b;
  EXPECT_EQ(a, b);
  std::istringstream faux("Dd SIG12 LIBRE 1.0");
  KV_EXPECT_STOP(faux >> b, "");
}

TEST(Ddl, TestCompletEtAffiche)
{
  const Ddl vide;
  // A default record is undefined and out of service, which TestComplet reports on the output
  // while returning false.
  EXPECT_EQ(vide.Id_nom(), NU_DDL);
  EXPECT_EQ(vide.Retour_Fixe(), HS_LISIBLE_LIBRE);
  const std::string sortie = kvtest::CaptureCout([&] { EXPECT_FALSE(vide.TestComplet()); });
  EXPECT_EQ(sortie, "\n pb !! ddl non defini ");
  const std::string aff = kvtest::CaptureCout([] { Ddl("TEMP", 2., LISIBLE_SOUSLIBRE).Affiche(); });
  EXPECT_EQ(aff, " TEMP = 2 lisible_sous_libre, ");
}

}  // namespace
