// Results of the thermal bar: the output case after the kind's first computations, point
// values and printout, its two section quantities, positions and the bounding box.

#include <cmath>
#include <iostream>
#include <string>

#include "control/ParaAlgoControle.h"
#include "elements/thermal/BielletteThermi.h"
#include "enums/Enum_variable_metrique.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "quantities/Grandeur_scalaire.h"
#include "quantities/TypeQuelconque.h"

// Answers the output requests made on the thermal bar: printout, point values, section quantities,
// positions and bounding box. The printout and both point-value methods first get a case code here
// and hand it to the generic routines of ElemThermi. The code comes from flags and a counter in
// unefois, so one request changes what the next one gets. Section quantities and the box margin
// use donnee_specif; positions go through the metric from doCoBiel().
int BielletteThermi::Cas_sortie()
{
  int cas = 0;
  // CalimpPrem is tested first, so it wins when both flags are set. With it at 1 and the counter
  // at 0 the result is 1; the next call finds the counter at 1 and gives 11.
  if (unefois.CalimpPrem != 0)
    cas = unefois.dualSortbiel == 0 ? 1 : 11;
  else if (unefois.premResidu_tdt != 0)
    cas = unefois.dualSortbiel == 0 ? 2 : 12;
  // Codes 0, 11 and 12 leave the counter alone, so a request made before any computation does not
  // use up the first-output case.
  if (cas == 1 || cas == 2) unefois.dualSortbiel++;
  return cas;
}

void BielletteThermi::AfficheVarDual(std::ostream& sort, Tableau<std::string>& tab)
{
  const std::string etoiles(66, '*');
  sort << "\n" << etoiles << "\n Element bielette (2 noeuds 1 point d'integration) " << "\n" << etoiles;
  const int cas = Cas_sortie();
  // Case 0 leaves just the banner in the output, whereas the value methods below call the stop
  // routine.
  if (cas != 0) VarDualSort(sort, tab, nombre_V.nbi, cas);
}

namespace {

// Nothing can be given before a computed step of the kind.
void Arret_sans_calcul_bielThermi(const char* routine, const BielletteThermi::UneFois& u)
{
  std::cout << "\n warning: les grandeurs ne sont pas calculees : il faudrait au moins un pas de calcul"
            << " pour inialiser les conteneurs des tenseurs  resultats ";
  if (ParaGlob::NiveauImpression() > 3)
    std::cout << "\n cas non prévu, unefois.dualSortbiel= " << u.dualSortbiel << " unefois.CalimpPrem= " << u.CalimpPrem
              << "\n BielletteThermi::" << routine << "(Enum_dure enu_t...";
  Sortie(1);
}

}  // namespace

Tableau<double> BielletteThermi::Valeur_a_diff_temps(bool absolue, Enum_dure temps,
                                                     const List_io<Ddl_enum_etendu>& enu, int iteg)
{
  const int cas = Cas_sortie();
  if (cas == 0) Arret_sans_calcul_bielThermi("Valeur_a_diff_temps", unefois);
  return Valeur_multi(absolue, temps, enu, iteg, cas);
}

void BielletteThermi::ValTensorielle_a_diff_temps(bool absolue, Enum_dure temps, List_io<TypeQuelconque>& enu,
                                                   int iteg)
{
  const int cas = Cas_sortie();
  if (cas == 0) Arret_sans_calcul_bielThermi("ValTensorielle_a_diff_temps", unefois);
  Valeurs_Tensorielles(absolue, temps, enu, iteg, cas);
}

List_io<TypeQuelconque> BielletteThermi::Les_types_particuliers_internes(bool absolue) const
{
  List_io<TypeQuelconque> li = ElemThermi::Les_types_particuliers_internes(absolue);
  const Grandeur_scalaire_double s(0.);
  li.push_back(TypeQuelconque(SECTION_MOY_INITIALE, SIG11, s));
  li.push_back(TypeQuelconque(SECTION_MOY_FINALE, SIG11, s));
  return li;
}

void BielletteThermi::Grandeur_particuliere(bool absolue, List_io<TypeQuelconque>& liTQ, int iteg)
{
  ElemThermi::Grandeur_particuliere(absolue, liTQ, iteg);
  for (TypeQuelconque& q : liTQ) {
    const TypeQuelconque_enum_etendu& e = q.EnuTypeQuelconque();
    if (!e.Nom_vide()) continue;  // a quantity named by the user is not the bar's
    // The section belongs to the whole bar, so iteg plays no part. The unchecked cast below relies
    // on the container being a Grandeur_scalaire_double, the type declared in
    // Les_types_particuliers_internes.
    double valeur;
    if (e.EnumTQ() == SECTION_MOY_INITIALE)
      valeur = donnee_specif.section.section0;
    else if (e.EnumTQ() == SECTION_MOY_FINALE)
      valeur = donnee_specif.section.section_tdt;
    else
      continue;
    *static_cast<Grandeur_scalaire_double*>(q.Grandeur_pointee())->ConteneurDouble() = valeur;
    q.Active();
  }
}

void BielletteThermi::Point_physique(const Coordonnee& theta, Coordonnee& M, Enum_dure temps)
{
  DonneeCommune& d = doCoBiel();
  // All three positions are registered at once, whatever temps asks for, because the flag keeps
  // later calls from registering more.
  if (unefois.premPtPhysique == 0) {
    Tableau<Enum_variable_metrique> tab(3);
    tab(1) = iM0;
    tab(2) = iMt;
    tab(3) = iMtdt;
    d.met_biellette.PlusInitVariables(tab);
    unefois.premPtPhysique = 1;
  }
  const Vecteur& phi = d.segment.Phi_point(theta);
  switch (temps) {
    case TEMPS_0: M = d.met_biellette.PointM_0(tab_noeud, phi); break;
    case TEMPS_t: M = d.met_biellette.PointM_t(tab_noeud, phi); break;
    case TEMPS_tdt: M = d.met_biellette.PointM_tdt(tab_noeud, phi); break;
    default: break;
  }
}

void BielletteThermi::Point_physique(const Coordonnee& theta, Tableau<Coordonnee>& tabM)
{
  // The table size picks the times: 1 gives the position at 0, 2 adds t, 3 adds t+dt. Another size
  // leaves the table untouched.
  const int n = tabM.Taille();
  if (n < 1 || n > 3) return;
  Point_physique(theta, tabM(1), TEMPS_0);
  if (n >= 2) Point_physique(theta, tabM(2), TEMPS_t);
  if (n == 3) Point_physique(theta, tabM(3), TEMPS_tdt);
}

DeuxCoordonnees& BielletteThermi::Boite_encombre_element(Enum_dure temps)
{
  DeuxCoordonnees& boite = Element::Boite_encombre_element(temps);
  const ParaAlgoControle* pa = &ParaAlgoControle::EnVigueur();
  // Half the side of a square of the same area, then enlarged: a section of 4 gives 1, and with a
  // factor of 1.1 and an addition of 0.1 the margin is 1.2. The absolute value keeps the root
  // defined for a negative section.
  const double a = 0.5 * std::sqrt(std::fabs(donnee_specif.section.section_tdt)) * pa->Extra_boite_prelocalisation() +
                   pa->Ajout_extra_boite_prelocalisation();
  Coordonnee& mini = boite.Premier();
  Coordonnee& maxi = boite.Second();
  for (int k = 1; k <= mini.Dimension(); k++) {
    mini(k) -= a;
    maxi(k) += a;
  }
  return boite;
}
