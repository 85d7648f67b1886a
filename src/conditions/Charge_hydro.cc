/*
 * Reads the data of a hydrostatic and of a hydrodynamic load, binds the curves they name, and
 * gives the hydrostatic normal and point at the current time. In both loads, Lecture or the
 * restart operator fills the base block and forgets former curves, then Mise_en_place_des_courbes
 * looks the names up in the registry. Direction_N and Point_M evaluate the bound curves at the
 * time held by ParaAlgoControle and write the result into the block's own vector, which they
 * return. The binding must therefore come before these two calls.
 */
#include "conditions/Charge_hydro.h"

#include <iostream>
#include <sstream>

#include "blocks/BlocScalVecTypeCharge.h"
#include "control/ParaAlgoControle.h"
#include "frame/ParaGlob.h"
#include "frame/UtilLecture.h"
#include "frame/Util_chaines.h"
#include "functions/courbes/Courbe1D.h"
#include "functions/courbes/LesCourbes1D.h"

namespace {

double Temps_courant() { return ParaAlgoControle::Variables_de_temps().TempsCourant(); }

// Binds the curves named by the components of vector i of b into tab; false after the
// message when the registry lacks one.
bool Lie_courbes(const BlocGeneEtVecMultType& b, int i, LesCourbes1D& lesCourbes1D, Tableau<Courbe1D*>& tab,
                 const char* quoi)
{
  // Emptying the table first lets an empty table mean that no component has a curve, which is what
  // Direction_N and Point_M test.
  tab.Change_taille(0);
  const int dim = b.Vect_de_coordonnee(i).Dimension();
  for (int j = 1; j <= dim; ++j)
  {
    const std::string& nom = b.Nom_vect(i, j);
    if (nom == "NULL")
      continue;
    // The table is sized at the first named component: names NULL, NULL, c1 give (null, null, c1),
    // and three NULL leave it empty.
    if (tab.Taille() == 0)
      tab.Change_taille(dim, nullptr);
    if (!lesCourbes1D.Existe(nom))
    {
      std::cout << "\n erreur, on ne trouve pas la courbe coefficient " << j << quoi << " de nom: " << nom
                << "\n  Charge::PHydro::Mise_en_place_des_courbes(...";
      return false;
    }
    tab(j) = lesCourbes1D.Trouve(nom);
  }
  return true;
}

}  // namespace

// --------------------------------------------------------------------------- PHydro

PHydro::PHydro()
    : BlocGeneEtVecMultType(2, 1), tabCourbeN(), tabCourbeM(), normale_normee(false),
      travail(ParaGlob::Dimension())
{
}

void PHydro::Lecture(UtilLecture& entreePrinc)
{
  Lecture_bloc_verifiee(*this, entreePrinc, "** lecture d'un chargement PHYDRO **");
  // a normal of numbers only must have a direction: the free surface is the plane normal to it
  bool sans_courbe = true;
  for (int j = 1; j <= Vect_de_coordonnee(1).Dimension(); ++j)
    sans_courbe = sans_courbe && Nom_vect(1, j) == "NULL";
  // One curve name is enough to skip this test, since the length then depends on time. Written as
  // a negation, the comparison also refuses a norm that is not a number.
  if (sans_courbe && !(Vect_de_coordonnee(1).Norme() > 0.))
  {
    std::cout << "\n erreur en lecture du chargement PHYDRO sur la reference " << NomRef()
              << " : la normale N de la surface libre est nulle ";
    entreePrinc.MessageBuffer("** lecture d'un chargement PHYDRO **");
    throw UtilLecture::ErrNouvelleDonnee(-1);
  }
  tabCourbeN.Change_taille(0);
  tabCourbeM.Change_taille(0);
  normale_normee = false;
}

bool PHydro::Mise_en_place_des_courbes(LesCourbes1D& lesCourbes1D)
{
  normale_normee = false;
  if (!Lie_courbes(*this, 1, lesCourbes1D, tabCourbeN, "pour la direction normale N !!! "))
  {
    // The table of M may still hold the curves of an earlier binding, so it is emptied when N
    // fails.
    tabCourbeM.Change_taille(0);
    return false;
  }
  return Lie_courbes(*this, 2, lesCourbes1D, tabCourbeM, "pour le point A de la surface libre  !!! ");
}

const Coordonnee& PHydro::Direction_N()
{
  if (tabCourbeN.Taille() != 0)
  {
    travail = Vect_de_coordonnee(1);
    const double t = Temps_courant();
    for (int j = 1; j <= tabCourbeN.Taille(); ++j)
      if (tabCourbeN(j) != nullptr)
        travail(j) = tabCourbeN(j)->Valeur(t);
    if (travail.Norme() != 1.)
      travail.Normer();
    Change_vect_de_coordonnee(1, travail);
  }
  else if (!normale_normee)
  {
    // A constant normal is scaled once, and the flag spares the later calls: (0, 0, 2) becomes (0,
    // 0, 1).
    travail = Vect_de_coordonnee(1);
    if (travail.Norme() != 1.)
    {
      travail.Normer();
      Change_vect_de_coordonnee(1, travail);
    }
    normale_normee = true;
  }
  return Vect_de_coordonnee(1);
}

const Coordonnee& PHydro::Point_M()
{
  if (tabCourbeM.Taille() != 0)
  {
    // Starting from the stored point keeps the coordinates given as numbers: with (0, 0, 5) and a
    // curve worth 7 on the third, the result is (0, 0, 7).
    travail = Vect_de_coordonnee(2);
    const double t = Temps_courant();
    for (int j = 1; j <= tabCourbeM.Taille(); ++j)
      if (tabCourbeM(j) != nullptr)
        travail(j) = tabCourbeM(j)->Valeur(t);
    Change_vect_de_coordonnee(2, travail);
  }
  return Vect_de_coordonnee(2);
}

std::istream& operator>>(std::istream& ent, PHydro& a)
{
  ent >> static_cast<BlocGeneEtVecMultType&>(a);
  a.tabCourbeN.Change_taille(0);
  a.tabCourbeM.Change_taille(0);
  a.normale_normee = false;
  return ent;
}

// ----------------------------------------------------------------------- PHydrodyna

PHydrodyna::PHydrodyna() : BlocGen(5, 1), frot_fluid(nullptr), coef_aero_n(nullptr), coef_aero_t(nullptr) {}

void PHydrodyna::Lecture(UtilLecture& entreePrinc)
{
  std::istream& flot = *entreePrinc.flot_donnee;
  std::string noms[5];
  for (std::string& nom : noms)
    flot >> nom;
  std::string mot;
  // The density is taken as a word so that a mistyped number can be refused and shown; the block
  // is changed only after this check.
  flot >> mot;
  if (flot.fail() || !isNumeric(mot.c_str(), 10))
  {
    std::cout << "\n erreur en lecture de la masse volumique du fluide, on a lu: \"" << mot << "\" \n";
    entreePrinc.MessageBuffer("** lecture d'un chargement P_HYDRODYNA **");
    throw UtilLecture::ErrNouvelleDonnee(-1);
  }
  for (int i = 1; i <= 5; ++i)
    Change_nom(i, noms[i - 1]);
  Change_val(1, ChangeReel(mot));
  frot_fluid = coef_aero_n = coef_aero_t = nullptr;
}

bool PHydrodyna::Mise_en_place_des_courbes(LesCourbes1D& lesCourbes1D)
{
  static const char* const quoi[3] = {
      "\n erreur, on ne trouve pas la courbe coefficient pour le frottement fluide !!! ",
      "\n erreur, on ne trouve pas la courbe coefficient pour l'effort de trainee !!! ",
      "\n erreur, on ne trouve pas la courbe coefficient pour l'effort de portance !!! "};
  Courbe1D** courbes[3] = {&frot_fluid, &coef_aero_n, &coef_aero_t};
  for (int k = 0; k < 3; ++k)
  {
    // Names 1 and 2 are the reference and the keyword, so k = 0, 1, 2 reads names 3, 4, 5.
    const std::string& nom = Nom(k + 3);
    *courbes[k] = nullptr;
    if (nom == "NULL")
      continue;
    if (!lesCourbes1D.Existe(nom))
    {
      std::cout << quoi[k] << " de nom: " << nom << "\n  Charge::PHydrodyna::Mise_en_place_des_courbes(...";
      return false;
    }
    *courbes[k] = lesCourbes1D.Trouve(nom);
  }
  return true;
}

std::istream& operator>>(std::istream& ent, PHydrodyna& a)
{
  ent >> static_cast<BlocGen&>(a);
  a.frot_fluid = a.coef_aero_n = a.coef_aero_t = nullptr;
  return ent;
}
