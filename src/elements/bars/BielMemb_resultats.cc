// Results of the bars: point values and printouts after the kind's first computations,
// the bar's own quantities (section or thickness at 0 and at t+dt), the point stresses in
// absolute axes, the nodal projections of the stresses and of the error, positions and
// the bounding box.

#include <cmath>
#include <iostream>
#include <string>

#include "control/ParaAlgoControle.h"
#include "elements/bars/BielMemb.h"
#include "enums/Enum_variable_metrique.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "quantities/Grandeur_scalaire.h"
#include "quantities/TypeQuelconque.h"

// Turns the state left by the last computations into output, and refuses point values when the
// kind has computed nothing yet. Printouts and point values first ask for an output case, which
// depends on flags shared by all elements of the kind. The stress readings and projections instead
// declare the metric list at t before they call the ElemMeca routine. Projections land in the
// kind's shared storage, so a caller must use them before another element of the kind overwrites
// them.
int BielMemb::Cas_sortie()
{
  UneFois& u = *pt_unefois;
  int cas = 0;
  // An implicit step takes precedence over a residual at t+dt. With CalimpPrem at 1 and
  // dualSortbiel at 0 the case is 1; the next call, from any element of the kind, gives 11.
  if (u.CalimpPrem != 0)
    cas = u.dualSortbiel == 0 ? 1 : 11;
  else if (u.premResidu_tdt != 0)
    cas = u.dualSortbiel == 0 ? 2 : 12;
  // The call changes the state it reads, so each output should call it once and pass the value on.
  // Case 0 leaves the flag alone, which keeps case 1 or 2 for the first real output.
  if (cas == 1 || cas == 2) u.dualSortbiel = 1;
  return cas;
}

void BielMemb::AfficheVarDual_biel(std::ostream& sort, Tableau<std::string>& tab, const std::string& banniere)
{
  const std::string etoiles(66, '*');
  sort << "\n" << etoiles << banniere << "\n" << etoiles;
  const int cas = Cas_sortie();
  // Before any computation the banner stands alone and the run goes on, unlike the two value
  // methods below, which stop it.
  if (cas != 0) VarDualSort(sort, tab, nombre->nbPtInteg, cas);
}

namespace {

// The run cannot go on without a computed step of the kind.
void Arret_sans_calcul(const char* nom, const char* routine, const biel::UneFois& u)
{
  std::cout << "\n warning: les grandeurs ne sont pas calculees : il faudrait au moins un pas de calcul"
            << " pour inialiser les conteneurs des tenseurs  resultats ";
  if (ParaGlob::NiveauImpression() > 3)
    std::cout << "\n cas non prévu, unefois.dualSortbiel= " << u.dualSortbiel << " unefois.CalimpPrem= " << u.CalimpPrem
              << "\n " << nom << "::" << routine << "(Enum_dure enu_t...";
  // Ends the run here, so that the callers do not go on to ElemMeca with case 0.
  Sortie(1);
}

}  // namespace

Tableau<double> BielMemb::Valeur_a_diff_temps(bool absolue, Enum_dure temps, const List_io<Ddl_enum_etendu>& enu,
                                             int iteg)
{
  const int cas = Cas_sortie();
  if (cas == 0) Arret_sans_calcul(K->nom, "Valeur_a_diff_temps", *pt_unefois);
  return Valeur_multi(absolue, temps, enu, iteg, cas);
}

void BielMemb::ValTensorielle_a_diff_temps(bool absolue, Enum_dure temps, List_io<TypeQuelconque>& enu, int iteg)
{
  const int cas = Cas_sortie();
  if (cas == 0) Arret_sans_calcul(K->nom, "ValTensorielle_a_diff_temps", *pt_unefois);
  Valeurs_Tensorielles(absolue, temps, enu, iteg, cas);
}

List_io<TypeQuelconque> BielMemb::Les_types_particuliers_biel(bool absolue) const
{
  List_io<TypeQuelconque> li = ElemMeca::Les_types_particuliers_internes(absolue);
  const Grandeur_scalaire_double s(0.);
  // Both entries hang on SIG11 and start at 0; Grandeur_particuliere_biel puts in the real values
  // later.
  li.push_back(TypeQuelconque(K->axi ? EPAISSEUR_MOY_INITIALE : SECTION_MOY_INITIALE, SIG11, s));
  li.push_back(TypeQuelconque(K->axi ? EPAISSEUR_MOY_FINALE : SECTION_MOY_FINALE, SIG11, s));
  return li;
}

void BielMemb::Grandeur_particuliere_biel(bool absolue, List_io<TypeQuelconque>& liTQ, int iteg)
{
  // ElemMeca serves its own quantities first; the loop then touches the two that belong to the bar
  // and leaves the others as they are. The value is the mean over the bar, so it does not depend
  // on iteg.
  ElemMeca::Grandeur_particuliere(absolue, liTQ, iteg);
  const EnumTypeQuelconque initiale = K->axi ? EPAISSEUR_MOY_INITIALE : SECTION_MOY_INITIALE;
  const EnumTypeQuelconque finale = K->axi ? EPAISSEUR_MOY_FINALE : SECTION_MOY_FINALE;
  for (TypeQuelconque& q : liTQ) {
    const TypeQuelconque_enum_etendu& e = q.EnuTypeQuelconque();
    if (!e.Nom_vide()) continue;  // a quantity named by the user is not the bar's
    double valeur;
    if (e.EnumTQ() == initiale)
      valeur = Scalaire(TEMPS_0);
    else if (e.EnumTQ() == finale)
      valeur = Scalaire(TEMPS_tdt);
    else
      continue;
    *static_cast<Grandeur_scalaire_double*>(q.Grandeur_pointee())->ConteneurDouble() = valeur;
    // The cast above relies on these two quantities being held as Grandeur_scalaire_double, the
    // type Les_types_particuliers_biel creates them with.
    q.Active();
  }
}

void BielMemb::LectureContraintes(UtilLecture* entreePrinc)
{
  // The whole list of the computations at t is declared (it holds the one of the stress
  // reading), so that the residual at t still finds its own quantities afterwards.
  const bool premier = pt_unefois->premResidu_t == 0;
  Declare_liste_t();
  LectureDesContraintes(premier, entreePrinc, lesPtIntegMecaInterne.TabSigHH_t());
}

void BielMemb::ContraintesAbsolues(Tableau<Vecteur>& tabSig)
{
  // Taken before the declaration, which is done once per kind: premier must tell whether the list
  // at t was still undeclared when this call began.
  const bool premier = pt_unefois->premResidu_t == 0;
  Declare_liste_t();
  ContraintesEnAbsolues(premier, lesPtIntegMecaInterne.TabSigHH_t(), tabSig);
}

Element::Er_ResRaid BielMemb::ContrainteAuNoeud_ResRaid()
{
  Declare_liste_t();
  DonneeCommune& d = doCoBiel();
  SigmaAuNoeud_ResRaid(nombre->nbNoeud, d.segGeom.TaPhi(), d.segGeom.TaWi(), d.resProj, d.raidProj,
                       d.segGeomErr.TaPhi(), d.segGeomErr.TaWi());
  // the section weighs each bar's share where bars of different sections meet
  const double s = Scalaire(TEMPS_t);
  // Right-hand sides and matrix get the same factor, so it cancels for a bar on its own: with s =
  // 2, 2K x = 2F has the solution of K x = F. Scaling one without the other would change the nodal
  // stresses.
  for (int k = 1; k <= d.resProj.Taille(); k++) *d.resProj(k) *= s;
  d.raidProj *= s;
  return Er_ResRaid(&d.resProj, &d.raidProj);
}

Element::Er_ResRaid BielMemb::ErreurAuNoeud_ResRaid()
{
  Declare_liste_t();
  DonneeCommune& d = doCoBiel();
  // Only the first vector of resProj takes part here, and it alone receives the section factor.
  Cal_ErrAuxNoeuds(nombre->nbNoeud, d.segGeom.TaPhi(), d.segGeom.TaWi(), d.resProj);
  *d.resProj(1) *= Scalaire(TEMPS_t);
  return Er_ResRaid(&d.resProj, &d.raidProj);
}

void BielMemb::ErreurElement(int type, double& errElemRelative, double& numerateur, double& denominateur)
{
  Declare_liste_t();
  DonneeCommune& d = doCoBiel();
  // No section factor is applied to numerateur and denominateur here, in contrast to the nodal
  // projections.
  Cal_ErrElem(type, errElemRelative, numerateur, denominateur, nombre->nbNoeud, d.segGeom.TaPhi(), d.segGeom.TaWi(),
              d.segGeomErr.TaPhi(), d.segGeomErr.TaWi());
}

void BielMemb::Point_physique(const Coordonnee& theta, Coordonnee& M, Enum_dure temps)
{
  DonneeCommune& d = doCoBiel();
  // The first call for the kind declares the positions at all three times, whatever temps is, so a
  // later call at another time finds its variable ready.
  if (pt_unefois->premPtPhysique == 0) {
    Tableau<Enum_variable_metrique> tab(3);
    tab(1) = iM0;
    tab(2) = iMt;
    tab(3) = iMtdt;
    d.met->PlusInitVariables(tab);
    pt_unefois->premPtPhysique = 1;
  }
  const Vecteur& phi = d.segGeom.Phi_point(theta);
  switch (temps) {
    case TEMPS_0: M = d.met->PointM_0(tab_noeud, phi); break;
    case TEMPS_t: M = d.met->PointM_t(tab_noeud, phi); break;
    case TEMPS_tdt: M = d.met->PointM_tdt(tab_noeud, phi); break;
    default: break;
  }
}

void BielMemb::Point_physique(const Coordonnee& theta, Tableau<Coordonnee>& tabM)
{
  const int n = tabM.Taille();
  if (n < 1 || n > 3) return;
  Point_physique(theta, tabM(1), TEMPS_0);
  if (n >= 2) Point_physique(theta, tabM(2), TEMPS_t);
  if (n == 3) Point_physique(theta, tabM(3), TEMPS_tdt);
}

int BielMemb::PointLePlusPres(Enum_dure temps, Enum_ddl enu, const Coordonnee& M)
{
  return PtLePlusPres(temps, enu, M);
}

Coordonnee BielMemb::CoordPtInteg(Enum_dure temps, Enum_ddl enu, int iteg, bool& erreur)
{
  return CoordPtInt(temps, enu, iteg, erreur);
}

DeuxCoordonnees& BielMemb::Boite_encombre_element(Enum_dure temps)
{
  DeuxCoordonnees& boite = Element::Boite_encombre_element(temps);
  const ParaAlgoControle* pa = &ParaAlgoControle::EnVigueur();
  // The size at t+dt is used even when the box is asked for at 0 or t.
  const double s = Scalaire(TEMPS_tdt);
  // A section is an area, so its square root gives a width, while a thickness is a length already.
  // The absolute value keeps the root defined for a negative section.
  const double largeur = K->axi ? s : std::sqrt(std::fabs(s));
  // With a section of 4, an extra factor of 1 and an addition of 0.1, a = 0.5 x 2 x 1 + 0.1 = 1.1,
  // and the box grows by 2.2 along each axis.
  const double a = 0.5 * largeur * pa->Extra_boite_prelocalisation() + pa->Ajout_extra_boite_prelocalisation();
  Coordonnee& mini = boite.Premier();
  Coordonnee& maxi = boite.Second();
  for (int k = 1; k <= mini.Dimension(); k++) {
    mini(k) -= a;
    maxi(k) += a;
  }
  return boite;
}
