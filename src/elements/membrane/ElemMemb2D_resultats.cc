// Results of the 2D elements: commit and roll back of the state (with the thickness of the
// plane and membrane elements), values at the points after the kind's first computations,
// the element systems of the nodal-stress smoothing and of the nodal error (times the mean
// thickness at t for the plane and membrane elements), the element error, the stress
// degrees of freedom of the nodes, prescribed and absolute stresses.

#include <iostream>

#include "Resolin/Mat_pleine.h"
#include "elements/membrane/ElemMemb2D.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "geometry/Vecteur.h"
#include "nodes/Ddl.h"
#include "nodes/Noeud.h"

// ---------------------------------------------------------------------------------------
// Commit and roll back
// ---------------------------------------------------------------------------------------

void ElemMemb2D::TdtversT()
{
  Points_TdtversT(pti_meca, pt_nombres->nbi);
  if (Tableau<Epai>* t = Tab_epais())
    for (int i = 1; i <= t->Taille(); i++) (*t)(i).epaisseur_t = (*t)(i).epaisseur_tdt;
}

void ElemMemb2D::TversTdt()
{
  Points_TversTdt(pti_meca, pt_nombres->nbi);
  if (Tableau<Epai>* t = Tab_epais())
    for (int i = 1; i <= t->Taille(); i++) (*t)(i).epaisseur_tdt = (*t)(i).epaisseur_t;
}

// ---------------------------------------------------------------------------------------
// Values at the points
// ---------------------------------------------------------------------------------------

int ElemMemb2D::Cas_resultats(const char* fonction)
{
  UneFois& u = *unefois;
  int& d = famille->triangle ? u.dualSortTria : u.dualSortQuad;
  int cas = 0;
  if (u.CalimpPrem != 0)
    cas = d == 0 ? 1 : 11;
  else if (u.ExpliPrem_tdt != 0)
    cas = d == 0 ? 2 : 12;
  if (cas == 1 || cas == 2) d = 1;
  if (cas != 0) return cas;
  std::cout << "\n warning: les grandeurs ne sont pas calculees : il faudrait au moins un pas de calcul"
            << " pour inialiser les conteneurs des tenseurs  resultats ";
  if (ParaGlob::NiveauImpression() > 3)
    std::cout << "\n cas non prévu, unefois->" << (famille->triangle ? "dualSortTria" : "dualSortQuad") << "= " << d
              << " unefois->CalimpPrem= " << u.CalimpPrem << "\n " << famille->classe << "::" << fonction
              << "(Enum_dure enu_t...";
  Sortie(1);
  return 0;
}

Tableau<double> ElemMemb2D::Valeur_a_diff_temps(bool absolue, Enum_dure enu_t, const List_io<Ddl_enum_etendu>& enu,
                                                int iteg)
{
  const int cas = Cas_resultats("Valeur_a_diff_temps");
  return Valeur_multi(absolue, enu_t, enu, iteg, cas);
}

void ElemMemb2D::ValTensorielle_a_diff_temps(bool absolue, Enum_dure enu_t, List_io<TypeQuelconque>& enu, int iteg)
{
  const int cas = Cas_resultats("ValTensorielle_a_diff_temps");
  Valeurs_Tensorielles(absolue, enu_t, enu, iteg, cas);
}

// ---------------------------------------------------------------------------------------
// Nodal stresses and errors
// ---------------------------------------------------------------------------------------

Element::Er_ResRaid ElemMemb2D::ContrainteAuNoeud_ResRaid()
{
  Declare_liste_t();
  memb2d::DonnCom& d = don_com();
  Vecteur* s33 = SigmaAuNoeud_ResRaid(pt_nombres->nbne, d.geom_princ->TaPhi(), d.geom_princ->TaWi(),
                                      d.resid_contraintes, d.raid_contraintes, d.geom_erreur->TaPhi(),
                                      d.geom_erreur->TaWi());
  // the thickness weighs each element's share where elements of different thickness meet
  if (Avec_epaisseur() != 0) {
    const double h = H_moy_commun(TEMPS_t);
    for (int k = 1; k <= d.resid_contraintes.Taille(); k++) *d.resid_contraintes(k) *= h;
    d.raid_contraintes *= h;
    if (s33 != nullptr) *s33 *= h;
  }
  Er_ResRaid r(&d.resid_contraintes, &d.raid_contraintes);
  r.resSig33 = s33;
  return r;
}

Element::Er_ResRaid ElemMemb2D::ErreurAuNoeud_ResRaid()
{
  Declare_liste_t();
  memb2d::DonnCom& d = don_com();
  Cal_ErrAuxNoeuds(pt_nombres->nbne, d.geom_princ->TaPhi(), d.geom_princ->TaWi(), d.resid_contraintes);
  if (Avec_epaisseur() != 0) {
    const double h = H_moy_commun(TEMPS_t);
    for (int k = 1; k <= d.resid_contraintes.Taille(); k++) *d.resid_contraintes(k) *= h;
  }
  return Er_ResRaid(&d.resid_contraintes, &d.raid_contraintes);
}

void ElemMemb2D::ErreurElement(int type, double& errElemRelative, double& numerateur, double& denominateur)
{
  Declare_liste_t();
  memb2d::DonnCom& d = don_com();
  Cal_ErrElem(type, errElemRelative, numerateur, denominateur, pt_nombres->nbne, d.geom_princ->TaPhi(),
              d.geom_princ->TaWi(), d.geom_erreur->TaPhi(), d.geom_erreur->TaWi());
}

// ---------------------------------------------------------------------------------------
// Degrees of freedom of the nodes
// ---------------------------------------------------------------------------------------

void ElemMemb2D::Inactive_ddl_primaire() { Ddl_en_service(don_com().ddl_positions, false); }

void ElemMemb2D::Active_ddl_primaire() { Ddl_en_service(don_com().ddl_positions, true); }

void ElemMemb2D::Plus_ddl_Sigma()
{
  const DdlElement& t = don_com().ddl_contraintes;
  for (int j = 1; j <= t.NbNoeud(); j++) {
    const int n = t.NbDdl(j);
    Tableau<Ddl> ta(n);
    for (int l = 1; l <= n; l++) ta(l) = Ddl(t(j, l), 0.0, LIBRE);
    tab_noeud(j)->PlusTabDdl(ta);
  }
}

void ElemMemb2D::Inactive_ddl_Sigma() { Ddl_en_service(don_com().ddl_contraintes, false); }

void ElemMemb2D::Active_ddl_Sigma() { Ddl_en_service(don_com().ddl_contraintes, true); }

void ElemMemb2D::Active_premier_ddl_Sigma()
{
  for (int j = 1; j <= tab_noeud.Taille(); j++) tab_noeud(j)->Met_en_service(SIG11);
}

// ---------------------------------------------------------------------------------------
// Prescribed stresses, stresses in absolute axes
// ---------------------------------------------------------------------------------------

// Both declare the whole list of the computations at t, whose flag they share with the
// residual at t, so that whichever comes first the residual at t finds its quantities.
void ElemMemb2D::LectureContraintes(UtilLecture* entreePrinc)
{
  const bool premier = unefois->ExpliPrem_t == 0;
  Declare_liste_t();
  LectureDesContraintes(premier, entreePrinc, pti_meca.TabSigHH_t());
}

void ElemMemb2D::ContraintesAbsolues(Tableau<Vecteur>& sig)
{
  const bool premier = unefois->ExpliPrem_t == 0;
  Declare_liste_t();
  ContraintesEnAbsolues(premier, pti_meca.TabSigHH_t(), sig);
}
