#include "elements/membrane/ElemMemb2D.h"

#include <cmath>
#include <iostream>
#include <new>

#include "Resolin/Mat_pleine.h"
#include "containers/Tableau_liste.h"
#include "enums/Enum_comp.h"
#include "enums/Enum_comp_3D_CP_DP_1D.h"
#include "enums/Enum_variable_metrique.h"
#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/Verif.h"
#include "control/ParaAlgoControle.h"
#include "geometry/Vecteur.h"
#include "nodes/Noeud.h"
#include "tensors/ordre2/Tenseur.h"

namespace {

// sigma^ab g_ab of a stress and a stored metric.
double Trace(const TenseurHH& sigHH, const Deformation::Stmet& met)
{
  const int n = std::abs(sigHH.Dimension());
  double t = 0.;
  for (int a = 1; a <= n; a++)
    for (int b = 1; b <= n; b++) t += sigHH(a, b) * met.GijBB(a, b);
  return t;
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Construction
// ---------------------------------------------------------------------------------------

ElemMemb2D::ElemMemb2D(const Famille& f) : ElemMeca(), famille(&f) { lesPtIntegMeca = &pti_meca; }

ElemMemb2D::ElemMemb2D(const Famille& f, int num_mail, int num_id, Enum_interpol id_interp, Enum_geom id_geom,
                       std::string infos_annexes)
  : ElemMeca(num_mail, num_id, id_interp, id_geom, infos_annexes), famille(&f)
{
  lesPtIntegMeca = &pti_meca;
}

ElemMemb2D::ElemMemb2D(const Famille& f, int num_mail, int num_id, Enum_interpol id_interp, Enum_geom id_geom,
                       const Tableau<Noeud*>& tab, std::string infos_annexes)
  : ElemMeca(num_mail, num_id, tab, id_interp, id_geom, infos_annexes), famille(&f)
{
  lesPtIntegMeca = &pti_meca;
}

ElemMemb2D::ElemMemb2D(const ElemMemb2D& a)
  : ElemMeca(a),
    famille(a.famille),
    genre(a.genre),
    unefois(a.unefois),
    pt_nombres(a.pt_nombres),
    pti_meca(a.pti_meca)
{
  lesPtIntegMeca = &pti_meca;
  // the kind's shared data exists only once a real element has been built: copying the
  // prototype (or any unattached element) is refused before anything reads it
  if (unefois == nullptr || unefois->nb_instances <= 1 || unefois->don_com == nullptr)
    KV_ARRET("\n **** erreur pour l'element " << (genre != nullptr ? genre->nom : famille->classe)
                                              << ", le constructeur de copie ne doit pas etre utilise"
                                              << " pour le premier element !! " << std::endl);
  Relie_stockage();
}

ElemMemb2D::~ElemMemb2D() { LibereTenseur(); }

Tableau<Enum_variable_metrique> ElemMemb2D::Variables_metrique()
{
  return Liste({iM0, iMt, iMtdt, igiB_0, igiB_t, igiB_tdt, igiH_0, igiH_t, igiH_tdt, igijBB_0, igijBB_t, igijBB_tdt,
                igijHH_0, igijHH_t, igijHH_tdt, id_gijBB_tdt, id_giH_tdt, id_gijHH_tdt, idMtdt, id_jacobien_tdt,
                id2_gijBB_tdt, igradVBB_tdt, iVtdt, idVtdt});
}

DdlElement ElemMemb2D::Disposition_positions(int nbne, int n)
{
  DdlElement tab(nbne, n);
  for (int j = 1; j <= nbne; j++)
    for (int i = 1; i <= n; i++) tab.Change_Enum(j, i, Enum_ddl(X1 + i - 1));
  return tab;
}

bool ElemMemb2D::Construit_genre(int cas, const Tableau<Noeud*>* tab, UneFois& u, const NombresConstruire& n,
                                 const memb2d::ConstantesGenre& k, const double* epaiss)
{
  genre = &k;
  // the first object of a kind, whatever its constructor, is the program's prototype
  if (Prototype_du_genre(u.nb_instances)) return false;
  pt_nombres = &n;
  if (cas == 0) {
    id_interpol = k.interpol;
    id_geom = k.geom;
    infos_annexes = k.variante;
    id_problem = MECA_SOLIDE_DEFORMABLE;
  }
  if (cas == 2) {
    KV_VERIF(tab->Taille() == n.nbne, "\n erreur de dimensionnement du tableau de noeud \n"
                                          << " " << k.nom << "::" << k.nom
                                          << " (double epaiss,int num_mail,int num_id,const Tableau<Noeud *>& tab)\n");
  }
  else {
    tab_noeud.Change_taille(n.nbne);
    for (int i = 1; i <= n.nbne; i++) tab_noeud(i) = nullptr;
  }
  const int dim = ParaGlob::Dimension();
  const bool refuse = k.dimension == 3 ? dim != 3 : dim == 1;
  if (refuse) {
    unefois = nullptr;
    // the default constructor only warns; the others stop, and then always say why
    if (cas != 0 || ParaGlob::NiveauImpression() > 6)
      std::cout << "\nATTENTION -> dimension " << dim << k.texte_dimension << std::endl;
    if (cas == 0) return false;
    Sortie(1);
  }
  unefois = &u;
  Init_famille(k, epaiss, cas == 2);
  if (cas == 2) ConstTabDdl();
  u.nb_instances++;
  return true;
}

void ElemMemb2D::Rejoint_genre(UneFois& u, const memb2d::ConstantesGenre& k)
{
  // the base copy has already refused an unattached source
  Copie_du_genre(u.nb_instances, true, unefois != nullptr, k.nom);
  unefois = &u;
}

bool ElemMemb2D::Quitte_genre()
{
  if (unefois == nullptr) return false;
  if (Quitte_du_genre(unefois->nb_instances)) Destruction();
  return true;
}

memb2d::DonnCom* ElemMemb2D::Init_commun(bool avec_noeuds)
{
  const NombresConstruire& n = *pt_nombres;
  if (!avec_noeuds) {
    tab_noeud.Change_taille(n.nbne);
    for (int i = 1; i <= n.nbne; i++) tab_noeud(i) = nullptr;
  }
  if (unefois->don_com == nullptr) unefois->don_com = Def_DonneeCommune();
  memb2d::DonnCom& d = *unefois->don_com;
  metrique = d.metrique.get();
  // an element attached again (Init called on it anew) gives back what it held
  delete deformation;
  delete deformation_erreur;
  delete deformation_masse;
  deformation = deformation_erreur = deformation_masse = nullptr;
  for (int i = 1; i <= tab_save_loi.Taille(); i++) delete tab_save_loi(i);
  for (int i = 1; i <= tab_save_loi_TP.Taille(); i++) delete tab_save_loi_TP(i);
  for (int i = 1; i <= tab_save_def.Taille(); i++) delete tab_save_def(i);
  for (int i = 1; i <= defSurf.Taille(); i++) delete defSurf(i);
  for (int i = 1; i <= defArete.Taille(); i++) delete defArete(i);
  Cree_deformations(*d.metrique, *d.geom_princ, *d.geom_erreur, *d.geom_masse);
  defSurf.Change_taille(1, nullptr);
  defSurf(1) = nullptr;
  defArete.Change_taille(famille->nb_aretes, nullptr);
  for (int i = 1; i <= defArete.Taille(); i++) defArete(i) = nullptr;
  Dimensionne_points(pti_meca, n.nbi, famille->axi ? 3 : 2);
  Relie_stockage();
  return unefois->don_com;
}

void ElemMemb2D::Relie_stockage()
{
  memb2d::DonnCom& d = *unefois->don_com;
  Relie_stockage_genre(d.residu_com, d.raideur_com, d.masse_com, d.resids_aretes, d.raids_aretes, d.resids_noeuds,
                       d.raids_noeuds, &d.resids_surf, &d.raids_surf);
}

void ElemMemb2D::Destruction()
{
  if (unefois->nb_instances != 0 || unefois->don_com == nullptr) return;
  delete unefois->don_com;
  unefois->don_com = nullptr;
  // the flags tell which quantities the released metric holds: a new record starts afresh
  // (the record is not copyable: it is rebuilt in place, its count kept)
  const int n = unefois->nb_instances;
  unefois->~UneFois();
  new (unefois) UneFois();
  unefois->nb_instances = n;
}

void ElemMemb2D::AfficheVarDual_genre(std::ostream& sort, Tableau<std::string>& tab, const memb2d::ConstantesGenre& k)
{
  const std::string etoiles = "\n" + std::string(k.etoiles, '*');
  sort << etoiles;
  sort << "\n Element " << k.nom << " (" << k.titre << " " << k.nombres.nbi << " pt d'integration" << k.titre_fin
       << ") ";
  sort << etoiles;
  if (unefois == nullptr) return;
  int& p = unefois->dualSortTria;
  const int nbi = pt_nombres->nbi;
  if (unefois->CalimpPrem != 0) {
    VarDualSort(sort, tab, nbi, p == 0 ? 1 : 11);
    if (p == 0) p++;
  }
  else if (unefois->ExpliPrem_tdt != 0) {
    VarDualSort(sort, tab, nbi, p == 0 ? 2 : 12);
    if (p == 0) p++;
  }
}

// ---------------------------------------------------------------------------------------
// Nodes, geometry, frontiers
// ---------------------------------------------------------------------------------------

void ElemMemb2D::Libere()
{
  Element::Libere();
  LibereTenseur();
}

void ElemMemb2D::LectureDonneesParticulieres(UtilLecture* entreePrinc, Tableau<Noeud*>* tabMaillageNoeud)
{
  KV_VERIF(pt_nombres != nullptr && unefois != nullptr,
           "\n **** erreur: l'element " << num_elt << " est le prototype de son genre, sans donnees: il ne peut lire"
                                        << " ses noeuds \n " << famille->classe << "::LecDonPart" << std::endl);
  Lecture_noeuds(entreePrinc, tabMaillageNoeud, pt_nombres->nbne, famille->classe);
  ConstTabDdl();
}

void ElemMemb2D::ConstTabDdl()
{
  // axisymmetric nodes carry X1, X2 free and X3 out of service
  Ajoute_positions(famille->axi ? 2 : ParaGlob::Dimension());
}

void ElemMemb2D::Info_com_Element(UtilLecture* entreePrinc, std::string& nom, Tableau<Noeud*>* tabMaillageNoeud)
{
  // (a kind's first object has no counts of its own: its constants give them)
  Info_com_El(pt_nombres != nullptr ? pt_nombres->nbne : genre->nombres.nbne, entreePrinc, nom, tabMaillageNoeud);
}

void ElemMemb2D::Point_physique(const Coordonnee& theta, Coordonnee& M, Enum_dure temps)
{
  memb2d::DonnCom& d = don_com();
  if (unefois->PointPrem == 0) {
    Tableau<Enum_variable_metrique> tab = Liste({iM0, iMt, iMtdt});
    d.metrique->PlusInitVariables(tab);
    unefois->PointPrem = 1;
  }
  const Vecteur& phi = d.geom_princ->Phi_point(theta);
  switch (temps) {
    case TEMPS_0: M = d.metrique->PointM_0(tab_noeud, phi); break;
    case TEMPS_t: M = d.metrique->PointM_t(tab_noeud, phi); break;
    case TEMPS_tdt: M = d.metrique->PointM_tdt(tab_noeud, phi); break;
    default: break;
  }
}

void ElemMemb2D::Point_physique(const Coordonnee& theta, Tableau<Coordonnee>& tabM)
{
  memb2d::DonnCom& d = don_com();
  if (unefois->PointPrem == 0) {
    Tableau<Enum_variable_metrique> tab = Liste({iM0, iMt, iMtdt});
    d.metrique->PlusInitVariables(tab);
    unefois->PointPrem = 1;
  }
  const int n = tabM.Taille();
  if (n < 1 || n > 3) return;
  const Vecteur& phi = d.geom_princ->Phi_point(theta);
  tabM(1) = d.metrique->PointM_0(tab_noeud, phi);
  if (n >= 2) tabM(2) = d.metrique->PointM_t(tab_noeud, phi);
  if (n == 3) tabM(3) = d.metrique->PointM_tdt(tab_noeud, phi);
}

int ElemMemb2D::PointLePlusPres(Enum_dure temps, Enum_ddl enu, const Coordonnee& M)
{
  return PtLePlusPres(temps, enu, M);
}

Coordonnee ElemMemb2D::CoordPtInteg(Enum_dure temps, Enum_ddl enu, int iteg, bool& erreur)
{
  return CoordPtInt(temps, enu, iteg, erreur);
}

const Tableau<ElFrontiere*>& ElemMemb2D::Frontiere(bool force)
{
  // an edge of a meridian section is the surface of the body of revolution
  if (famille->axi) return Frontiere_elemeca(2, force);
  const int dim = ParaGlob::Dimension();
  int cas = 0;  // points, edges and the face
  if (dim == 3 && !ParaGlob::AxiSymetrie())
    cas = 4;  // edges and the membrane's face
  else if (dim == 2)
    cas = 2;  // edges only
  return Frontiere_elemeca(cas, force);
}

bool ElemMemb2D::SurfExiste(int num) const { return num == 1 && ParaGlob::Dimension() > 1; }

// ---------------------------------------------------------------------------------------
// Residual, tangent, mass
// ---------------------------------------------------------------------------------------

void ElemMemb2D::Declare_liste_t()
{
  if (unefois->ExpliPrem_t != 0) return;
  Tableau<Enum_variable_metrique> tab =
      Liste({igiB_0, igiB_t, igijBB_0, igijBB_t, igijHH_t, id_giB_t, id_gijBB_t, igradVBB_t, iVt});
  don_com().metrique->PlusInitVariables(tab);
  unefois->ExpliPrem_t = 1;
}

Vecteur* ElemMemb2D::CalculResidu(bool atdt, const ParaAlgoControle& pa)
{
  memb2d::DonnCom& d = don_com();
  if (!atdt)
    Declare_liste_t();
  else if (unefois->ExpliPrem_tdt == 0) {
    Tableau<Enum_variable_metrique> tab = Liste({igiB_0, igiB_tdt, igijBB_0, igijBB_tdt, igijHH_tdt, id_giB_tdt,
                                                 id_gijBB_tdt, id_gijBB_t, igradVBB_tdt, iVtdt});
    d.metrique->PlusInitVariables(tab);
    unefois->ExpliPrem_tdt = 1;
  }
  residu->Zero();
  Cal_explicit(d.ddl_positions, d.var_epsBB, pt_nombres->nbi, d.geom_princ->TaWi(), pa, atdt);
  Etape_epaisseur(false);
  return residu;
}

Element::ResRaid ElemMemb2D::Calcul_implicit(const ParaAlgoControle& pa)
{
  memb2d::DonnCom& d = don_com();
  if (unefois->CalimpPrem == 0) {
    Tableau<Enum_variable_metrique> tab =
        Liste({igiB_0, igiB_t, igiB_tdt, igijBB_0, igijBB_t, igijBB_tdt, igijHH_tdt, id_giB_tdt, id_gijBB_tdt,
               igiH_tdt, id_giH_tdt, id_gijHH_tdt, id_jacobien_tdt, id2_gijBB_tdt, id_gijBB_t, idMtdt,
               igradVBB_tdt, iVtdt, idVtdt});
    d.metrique->PlusInitVariables(tab);
    unefois->CalimpPrem = 1;
  }
  residu->Zero();
  raideur->Initialise(0.);
  // in plane stress the thickness follows the stress: the loop sums what its variation needs
  if (Epaisseur_suit_contraintes()) {
    const int nddl = d.ddl_positions.NbDdl();
    if (d.somme_d_jacobien.Taille() != nddl) {
      d.somme_d_jacobien.Change_taille(nddl);
      d.somme_d_trace_sig.Change_taille(nddl);
      d.d_epaisseur.Change_taille(nddl);
    }
    d.somme_d_jacobien.Zero();
    d.somme_d_trace_sig.Zero();
    somme_d_jacobien = &d.somme_d_jacobien;
    somme_d_trace_sig = &d.somme_d_trace_sig;
    if (Rapports_epaisseur_de_la_loi()) {
      if (d.somme_d_epaisseur.Taille() != nddl) {
        d.somme_d_epaisseur.Change_taille(nddl);
        d.trace_sig_pti.Change_taille(nddl);
      }
      d.somme_d_epaisseur.Zero();
      somme_d_epaisseur = &d.somme_d_epaisseur;
      trace_sig_pti = &d.trace_sig_pti;
    }
  }
  // the sums are the kind's: no later loop adds to them, whatever ends this one
  struct FinSommes {
    ElemMemb2D& e;
    ~FinSommes()
    {
      e.somme_d_jacobien = e.somme_d_trace_sig = nullptr;
      e.somme_d_epaisseur = e.trace_sig_pti = nullptr;
    }
  } fin_sommes{*this};
  // the second strain variations depend only on the shape functions: they are computed
  // until one loop of the kind has reached every point (an interrupted loop leaves the
  // later points without them)
  if (Cal_implicit(d.ddl_positions, d.var_epsBB, d.var2_epsBB, d.var_sigHH, pt_nombres->nbi, d.geom_princ->TaWi(),
                   pa, !d.var2_epsBB_complet))
    d.var2_epsBB_complet = true;
  Etape_epaisseur(true);
  ResRaid el;
  el.res = residu;
  el.raid = raideur;
  return el;
}

Mat_pleine* ElemMemb2D::CalculMatriceMasse(Enum_calcul_masse type)
{
  memb2d::DonnCom& d = don_com();
  if (unefois->MassePrem == 0) {
    Tableau<Enum_variable_metrique> tab = Liste({igiB_0, igiB_tdt, igijBB_0, igijBB_tdt, igradVmoyBB_t});
    d.metrique->PlusInitVariables(tab);
    unefois->MassePrem = 1;
  }
  // the shared matrix holds one row for the lumped forms: a consistent mass needs it square,
  // whichever form the kind asked first (and a lumped one after it, one row again)
  const int nddl = d.ddl_positions.NbDdl();
  if (type == MASSE_CONSISTANTE) {
    if (d.masse_com.Nb_ligne() != nddl) d.masse_com.Initialise(nddl, nddl, 0.);
  }
  else if (d.masse_com.Nb_ligne() != 1)
    d.masse_com.Initialise(1, nddl, 0.);
  Cal_Mat_masse(d.ddl_positions, type, pt_nombres->nbi_masse, d.geom_masse->TaPhi(), pt_nombres->nbne,
                d.geom_masse->TaWi());
  if (Tab_epais() != nullptr && Avec_epaisseur() != 0) (*mat_masse) *= H_moy_commun(TEMPS_0);
  return mat_masse;
}

// ---------------------------------------------------------------------------------------
// Thickness
// ---------------------------------------------------------------------------------------

double ElemMemb2D::H_commun(int i, Enum_dure temps) const
{
  const Tableau<Epai>* te = Tab_epais_const();
  if (te == nullptr || te->Taille() == 0) return 0.;
  const Epai& e = (*te)(i);
  switch (temps) {
    case TEMPS_0: return e.epaisseur0;
    case TEMPS_t: return e.epaisseur_t;
    case TEMPS_tdt: return e.epaisseur_tdt;
    default: return 0.;
  }
}

double ElemMemb2D::H_moy_commun(Enum_dure temps) const
{
  const Tableau<Epai>* te = Tab_epais_const();
  if (te == nullptr || te->Taille() == 0) return 0.;
  double s = 0.;
  for (int i = 1; i <= te->Taille(); i++) {
    const Epai& e = (*te)(i);
    switch (temps) {
      case TEMPS_0: s += e.epaisseur0; break;
      case TEMPS_t: s += e.epaisseur_t; break;
      case TEMPS_tdt: s += e.epaisseur_tdt; break;
      default: KV_ARRET("\n erreur dans le calcul de l'epaisseur moyenne " << "\n H_moy(...");
    }
  }
  // the records are one per main-rule point: the mean over them (an element not yet
  // attached has no count)
  const int n = pt_nombres != nullptr ? pt_nombres->nbi : te->Taille();
  return s / n;
}

double ElemMemb2D::CalEpaisseur_commun(bool atdt, bool& refus, Vecteur* d_h)
{
  refus = false;
  if (d_h != nullptr) d_h->Zero();
  Tableau<Epai>& te = *Tab_epais();
  const int n = pt_nombres->nbi;
  if (!atdt) {
    // the thickness at t is not recomputed: the points take it as it is
    const double ht = H_moy_commun(TEMPS_t);
    for (int i = 1; i <= n; i++) pti_meca(i).Volume_pti() *= ht;
    return ht;
  }
  const double ht = H_moy_commun(TEMPS_t);
  double A = 0., Jt = 0., Jtdt = 0., St = 0., Stdt = 0.;
  for (int i = 1; i <= n; i++) {
    PtIntegMecaInterne& pt = pti_meca(i);
    const Deformation::SaveDefResul& sd = *tab_save_def(i);
    A += 3. * pt.ModuleCompressibilite_const();
    Jt += sd.Meti_t().Jacobien();
    Jtdt += sd.Meti_tdt().Jacobien();
    St += Trace(pt.SigHH_t_const(), sd.Meti_t());
    Stdt += Trace(pt.SigHH_const(), sd.Meti_tdt());
  }
  A /= n;
  Jt /= n;
  Jtdt /= n;
  St /= n;
  Stdt /= n;
  const double Kb = A / 3.;
  const double D = Stdt - St;
  const bool bavard = ParaGlob::NiveauImpression() > 2;
  // closing lines of the refusal messages
  auto fin = [this](std::ostream& o) -> std::ostream& {
    return o << " on continue sans changer l'epaisseur  ... " << "\n " << famille->classe
             << "::CalEpaisseurMoyenne_et_vol_pti(...) " << std::endl;
  };
  if (A < 0.) {
    refus = true;
    if (bavard)
      std::cout << "\n erreur*** on a trouve une compressibilite moyenne negative = " << Kb << "\n "
                << famille->classe << "::CalEpaisseurMoyenne_et_transfert_pti(...";
  }
  if (std::fabs(D) > 10. * std::fabs(Kb)) {
    refus = true;
    if (bavard) {
      std::cout << "\n *** pb dans le calcul de la nouvelle epaisseur: "
                << " le coef de compressibilite moyen = " << Kb << " est par rapport a delta la trace de sigma = " << D
                << " 10 fois inferieur !! ce n'est pas normal a priori  ";
      fin(std::cout);
    }
  }
  if (D > Kb - ConstMath::petit) {
    refus = true;
    if (bavard) {
      std::cout << "\n *** pb dans le calcul de la nouvelle epaisseur: "
                << " coef de compressibilite moyen = " << Kb << " est inferieur a delta la trace de sigma = " << D
                << " ce qui va donner une epaisseur finale negative !! ";
      fin(std::cout);
    }
  }
  const double x = famille->triangle ? Stdt : D;
  if (std::fabs(A) <= ConstMath::unpeupetit && std::fabs(x) > 10. * std::fabs(Kb)) {
    refus = true;
    if (bavard) {
      std::cout << "\n *** pb dans le calcul de la nouvelle epaisseur: "
                << " coef de compressibilite moyen = " << Kb << " et delta la trace de sigma = " << D
                << " sont de valeurs trop faibles (et un peu etrange) !! ";
      fin(std::cout);
    }
  }
  // a vanished or non-finite mean Jacobian gives no thickness either
  if (!refus && !(Jtdt > 0. && std::isfinite(Jt / Jtdt))) refus = true;
  double h = ht;
  if (!refus) h = ht * (Jt / Jtdt) * A / (A - Stdt + St);
  // A law that knows its thickness ratio gives each point its thickness h0 h/h0: the update
  // by the bulk modulus drifts from the law's own thickness strain at large strain.
  const bool par_la_loi = Rapports_epaisseur_de_la_loi();
  const bool variation_bulk = !refus;
  if (par_la_loi) {
    double somme = 0.;
    for (int i = 1; i <= n; i++) {
      const double r = Rapport_epaisseur_pti(i);
      // a state whose thickness does not exist fails at the point: the step is cut
      if (!(r > 0. && r < ConstMath::grand)) {
        if (ParaGlob::NiveauImpression() > 0)
          std::cout << "\n *** erreur: element " << num_elt << " du maillage " << num_maillage << ", point "
                    << i << " : l'epaisseur de la loi " << Nom_comp(loiComp->Id_comport())
                    << " n'existe pas dans l'etat atteint (rapport h/h0 = " << r << ") " << std::endl;
        throw ErrNonConvergence_loiDeComportement();
      }
      somme += te(i).epaisseur0 * r;
    }
    h = somme / n;
    refus = false;
  }
  for (int i = 1; i <= n; i++) te(i).epaisseur_tdt = h;
  // with the law's ratios: d h = mean of h0 d(h/h0), summed by the implicit loop; otherwise
  // d ln h = - d Jtdt / Jtdt + d Stdt / (A - Stdt + St), on the means over the points
  if (d_h != nullptr && par_la_loi) {
    // the sum of this loop only (set while the loop's sums are)
    if (somme_d_epaisseur != nullptr && somme_d_epaisseur->Taille() == d_h->Taille())
      for (int l = 1; l <= d_h->Taille(); l++) (*d_h)(l) = (*somme_d_epaisseur)(l) / n;
  }
  else if (d_h != nullptr && variation_bulk) {
    const memb2d::DonnCom& d = don_com();
    const Vecteur& dJ = d.somme_d_jacobien;
    const Vecteur& dS = d.somme_d_trace_sig;
    const double cJ = -h / (n * Jtdt);
    const double cS = h / (n * (A - Stdt + St));
    for (int l = 1; l <= d_h->Taille(); l++) (*d_h)(l) = cJ * dJ(l) + cS * dS(l);
  }
  if (par_la_loi) {
    for (int i = 1; i <= n; i++) pti_meca(i).Volume_pti() *= te(i).epaisseur0 * Rapport_epaisseur_pti(i);
    return h;
  }
  // the points' own thickness estimate scales their volumes; a point whose modulus,
  // Jacobian or denominator is not positive takes the element's thickness
  for (int i = 1; i <= n; i++) {
    PtIntegMecaInterne& pt = pti_meca(i);
    const Deformation::SaveDefResul& sd = *tab_save_def(i);
    const double a = 3. * pt.ModuleCompressibilite_const();
    const double jt = sd.Meti_t().Jacobien();
    const double jtdt = sd.Meti_tdt().Jacobien();
    const double den = a - Trace(pt.SigHH_const(), sd.Meti_tdt()) + Trace(pt.SigHH_t_const(), sd.Meti_t());
    double facteur = h;
    if (a > 0. && den > ConstMath::petit && jtdt > 0.) facteur = ht * (jt / jtdt) * a / den;
    pt.Volume_pti() *= facteur;
  }
  return h;
}

double ElemMemb2D::Pente_epaisseur_pti(int i)
{
  const Tableau<Epai>* te = Tab_epais_const();
  double r = 0., pente = 0.;
  if (te == nullptr || i > te->Taille() || !loiComp->Rapport_epaisseur(tab_save_loi(i), r, pente)) return 0.;
  return (*te)(i).epaisseur0 * pente;
}

const Vecteur* ElemMemb2D::Variation_epaisseur_pti(int i, double& h0)
{
  const Tableau<Epai>* te = Tab_epais_const();
  if (te == nullptr || i > te->Taille()) return nullptr;
  h0 = (*te)(i).epaisseur0;
  return loiComp->d_Rapport_epaisseur(tab_save_loi(i));
}

double ElemMemb2D::Rapport_epaisseur_pti(int i)
{
  double r = 0., pente = 0.;
  return loiComp->Rapport_epaisseur(tab_save_loi(i), r, pente) ? r : 0.;
}

bool ElemMemb2D::Rapports_epaisseur_de_la_loi()
{
  if (loiComp == nullptr) return false;
  // a law that gives no ratio keeps the bulk-modulus update; one that gives a ratio which
  // does not exist in the state reached fails there (CalEpaisseur_commun)
  double r = 0., pente = 0.;
  for (int i = 1; i <= pt_nombres->nbi; i++)
    if (!loiComp->Rapport_epaisseur(tab_save_loi(i), r, pente)) return false;
  return true;
}

bool ElemMemb2D::Epaisseur_suit_contraintes() const
{
  return Tab_epais_const() != nullptr && Avec_epaisseur() != 0 && loiComp != nullptr &&
         !Loi_rien(loiComp->Id_comport()) && loiComp->Comportement_3D_CP_DP_1D() == COMP_CONTRAINTES_PLANES;
}

void ElemMemb2D::Etape_epaisseur(bool implicite)
{
  if (Tab_epais() == nullptr || Avec_epaisseur() == 0) return;
  if (loiComp == nullptr || Loi_rien(loiComp->Id_comport())) return;
  double h = 0.;
  Vecteur* d_h = nullptr;  // variation of the thickness per ddl, when it follows the stress
  switch (loiComp->Comportement_3D_CP_DP_1D()) {
    case COMP_CONTRAINTES_PLANES: {
      bool refus = false;
      if (implicite) d_h = &don_com().d_epaisseur;
      h = CalEpaisseur_commun(true, refus, d_h);
      if (refus) d_h = nullptr;
      if (famille->triangle && !implicite && h < 0.)
        std::cout << "\n erreur*** on a trouve une epaisseur moyenne negative = " << h
                  << "\n TriaMemb::CalculResidu (.... \n";
      break;
    }
    case COMP_DEFORMATIONS_PLANES: {
      h = H_moy_commun(TEMPS_0);
      for (int i = 1; i <= pt_nombres->nbi; i++) pti_meca(i).Volume_pti() *= h;
      break;
    }
    default:
      KV_ARRET("\nErreur : cas de loi de comportement : " << Nom_comp(loiComp->Id_comport())
               << " non prevu pour le calcul le l'epaisseur avec l'element " << famille->element << " "
               << "\n " << famille->classe << (implicite ? "::Calcul_implicit" : "::CalculResidu") << " (.... \n");
  }
  if (implicite && d_h != nullptr) {
    // the residual is h R_surface: its tangent is h K_surface - R_surface (x) dh
    const Vecteur& R = *residu;
    Mat_pleine& K = *raideur;
    const int nddl = R.Taille();
    for (int k = 1; k <= nddl; k++)
      for (int l = 1; l <= nddl; l++) K(k, l) = h * K(k, l) - R(k) * (*d_h)(l);
  }
  else if (implicite)
    (*raideur) *= h;
  (*residu) *= h;
  energie_totale *= h;
  E_Hourglass *= h;
  E_el_bulk *= h;
  P_el_bulk *= h;
  volume *= h;
}

DeuxCoordonnees& ElemMemb2D::Boite_epaisseur(Enum_dure temps)
{
  DeuxCoordonnees& boite = Element::Boite_encombre_element(temps);
  const ParaAlgoControle* pa = &ParaAlgoControle::EnVigueur();
  const double a = 0.5 * H_moy_commun(TEMPS_tdt) * pa->Extra_boite_prelocalisation() +
                   pa->Ajout_extra_boite_prelocalisation();
  Coordonnee& mini = boite.Premier();
  Coordonnee& maxi = boite.Second();
  for (int k = 1; k <= mini.Dimension(); k++) {
    mini(k) -= a;
    maxi(k) += a;
  }
  return boite;
}
