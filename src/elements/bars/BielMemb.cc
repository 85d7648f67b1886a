/*
 * Carries the life cycle, data reading and mechanical computations of bar elements whose section,
 * or thickness for the axisymmetric kinds, is one scalar kept at times 0, t and t+dt. Construit
 * receives the tables that describe the kind; the first full instance creates the shared
 * DonneeCommune and later ones link to it. The residual and the implicit step declare their metric
 * quantities once per kind, integrate along the line through ElemMeca, then update the scalar and
 * multiply the results by it. Since that storage is shared, results must be used before another
 * element of the kind computes.
 */
#include "elements/bars/BielMemb.h"

#include <cmath>
#include <cstdlib>
#include <iostream>
#include <sstream>

#include "Resolin/Mat_pleine.h"
#include "blocks/Bloc.h"
#include "containers/Tableau_liste.h"
#include "enums/Enum_categorie_loi_comp.h"
#include "enums/Enum_comp.h"
#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/UtilLecture.h"
#include "frame/Verif.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"
#include "geometry/Vecteur.h"
#include "laws/friction/CompFrotAbstraite.h"
#include "nodes/Ddl.h"
#include "nodes/Noeud.h"
#include "tensors/ordre2/Tenseur.h"

// The base class reaches the integration points through a pointer, which every constructor here
// aims at the object's own array.
BielMemb::BielMemb() : ElemMeca() { lesPtIntegMeca = &lesPtIntegMecaInterne; }

BielMemb::BielMemb(int num_maillage, int num_elt, Enum_interpol id_interp, Enum_geom id_geom)
  : ElemMeca(num_maillage, num_elt, id_interp, id_geom, "")
{
  lesPtIntegMeca = &lesPtIntegMecaInterne;
}

BielMemb::BielMemb(int num_maillage, int num_elt, Enum_interpol id_interp, Enum_geom id_geom,
                   const Tableau<Noeud*>& tab)
  : ElemMeca(num_maillage, num_elt, tab, id_interp, id_geom, "")
{
  lesPtIntegMeca = &lesPtIntegMecaInterne;
}

BielMemb::BielMemb(const BielMemb& a)
  : ElemMeca(a), pt_unefois(a.pt_unefois), nombre(a.nombre), K(a.K), lesPtIntegMecaInterne(a.lesPtIntegMecaInterne)
{
  // Whatever pointer the base copy took over, the copy must work on its own points; otherwise it
  // would write into those of the source, and outlive them.
  lesPtIntegMeca = &lesPtIntegMecaInterne;
  // Relie_stockage dereferences ptDoCo, so a copy of a prototype without shared data skips this
  // block.
  if (pt_unefois != nullptr && pt_unefois->ptDoCo != nullptr) {
    // the copy's own (empty) edge-strain entry, as Init makes it
    defArete.Change_taille(1);
    defArete(1) = nullptr;
    Relie_stockage();
  }
}

BielMemb::~BielMemb() { LibereTenseur(); }

// ---------------------------------------------------------------------------------------
// Construction and shared data of the kind
// ---------------------------------------------------------------------------------------

BielMemb::DonneeCommune* BielMemb::Construit(int cas, const Tableau<Noeud*>* tab, UneFois& uneFois,
                                             const NombresConstruire& nb, const ConstantesBiel& k)
{
  // Set before the prototype returns, because Construit_copie reads K->nom even when the object
  // has no shared data.
  K = &k;
  // The first instance of a kind (the program's prototype, built before the space
  // dimension is known) is only counted: it holds no data.
  if (Prototype_du_genre(uneFois.nbInstances)) {
    // Marks the object as counted, so that Detruit takes it out of the count again.
    compte = true;
    return nullptr;
  }
  // Case 0 comes without identifiers, which are then taken from the constants of the kind.
  if (cas == 0) {
    id_interpol = k.interpol;
    id_geom = k.geom;
  }
  // Case 2 brings its nodes, so their number is checked; in the other cases the table is only
  // sized, to be filled at reading.
  if (cas == 2)
    KV_VERIF(tab->Taille() == nb.nbNoeud, k.texte_noeuds_ctor);
  else
    tab_noeud.Change_taille(nb.nbNoeud);
  const int dim = ParaGlob::Dimension();
  if (k.axi && dim != 3) {
    if (ParaGlob::NiveauImpression() > 6)
      std::cout << "\nATTENTION -> dimension " << dim << k.texte_dimension << std::endl;
    Sortie(1);
  }
  // Both pointers must be in place before Init, which sizes the tables from nombre and looks for
  // the shared data in pt_unefois.
  nombre = &nb;
  pt_unefois = &uneFois;
  // Degrees of freedom can be added only to nodes that exist; without nodes,
  // LectureDonneesParticulieres does it later.
  if (cas == 2) ConstTabDdl();
  DonneeCommune* d = Init(cas == 2);
  // The count rises after Init has returned, so an element whose initialisation throws is not
  // counted.
  uneFois.nbInstances++;
  compte = true;
  return d;
}

// The copy constructor has already copied the pointers and linked the storage; this step enters
// the copy in the count of the kind, which keeps the shared data alive as long as the copy exists.
void BielMemb::Construit_copie(UneFois& uneFois)
{
  // a bare prototype has no shared data to join
  Copie_du_genre(uneFois.nbInstances, true, pt_unefois != nullptr, K->nom);
  compte = true;
}

void BielMemb::Detruit(UneFois& uneFois)
{
  // the edge entry may alias the element's own main strain computer, which ElemMeca deletes
  for (int i = 1; i <= defArete.Taille(); i++)
    if (defArete(i) == deformation) defArete(i) = nullptr;
  // An object that was never counted must not lower the count, or the shared data would be freed
  // while other elements still use them.
  if (!compte) return;
  // The last instance to leave frees the shared data. The pointer is tested because a kind that
  // had only its prototype never created them.
  if (Quitte_du_genre(uneFois.nbInstances) && uneFois.ptDoCo != nullptr) uneFois.Libere_donnees();
}

BielMemb::DonneeCommune* BielMemb::Init(bool avecNoeuds)
{
  tab_noeud.Change_taille(nombre->nbNoeud);
  if (!avecNoeuds)
    for (int i = 1; i <= nombre->nbNoeud; i++) tab_noeud(i) = nullptr;
  // Only the first full instance builds the shared data; the next ones find the pointer set and
  // reuse them.
  if (pt_unefois->ptDoCo == nullptr)
    pt_unefois->ptDoCo = new DonneeCommune(*nombre, ParaGlob::Dimension(), K->axi);
  DonneeCommune& d = *pt_unefois->ptDoCo;
  metrique = d.met.get();
  // The strain computers are built on the shared metric with three geometries: the main
  // integration, the error and the mass.
  Cree_deformations(*d.met, d.segGeom, d.segGeomErr, d.segGeomMasse);
  defArete.Change_taille(1);
  defArete(1) = nullptr;
  // The points hold tensors of dimension 2 for the axisymmetric kinds and 1 for the others.
  Dimensionne_points(lesPtIntegMecaInterne, nombre->nbPtInteg, K->axi ? 2 : 1);
  Relie_stockage();
  return pt_unefois->ptDoCo;
}

void BielMemb::Relie_stockage()
{
  DonneeCommune& d = *pt_unefois->ptDoCo;
  Relie_stockage_genre(d.residuInterne, d.raideurInterne, d.matMasse, d.residusExtArete, d.raideursExtArete,
                       d.residusExtNoeud, d.raideursExtNoeud);
}

// ---------------------------------------------------------------------------------------
// Nodes, element data, laws, completeness
// ---------------------------------------------------------------------------------------

void BielMemb::ConstTabDdl()
{
  // the axisymmetric kinds hold the third position out of service
  const int dim = ParaGlob::Dimension();
  // Axisymmetric kinds require dimension 3, so they get 2 positions per node; another bar in
  // dimension 3 gets 3.
  Ajoute_positions(K->axi ? dim - 1 : dim);
}

void BielMemb::LectureDonneesParticulieres(UtilLecture* entreePrinc, Tableau<Noeud*>* tabMaillageNoeud)
{
  KV_VERIF(nombre != nullptr, "\n **** erreur: l'element " << num_elt << " (" << Geometrie() << " "
                                  << Interpolation()
                                  << ") est le prototype de son genre, sans donnees: il ne peut lire ses noeuds"
                                  << "\n BielMemb::LectureDonneesParticulieres(..." << std::endl);
  Lecture_noeuds(entreePrinc, tabMaillageNoeud, nombre->nbNoeud, K->nom);
  // The nodes are known only from here on, so their degrees of freedom are added after the
  // reading.
  ConstTabDdl();
}

// Takes the keyword that belongs to the kind, sections or epaisseurs, and variation_section for
// the bars that are not axisymmetric; other keywords go to ElemMeca.
Element* BielMemb::Complete(BlocGen& bloc, LesFonctions_nD* lesFonctionsnD)
{
  const std::string& mot = bloc.Nom(1);
  const bool donnee_propre = K->axi ? mot == "epaisseurs" : mot == "sections";
  if (donnee_propre) {
    const std::string quoi = K->axi ? "l'epaisseur" : "la section";
    // A second name other than "_" is a function name; without one, the value is read as a number.
    if (bloc.DimNom() >= 2 && bloc.Nom(2) != "_") {
      // a function of the position, taken once at the centre of the bar on its initial shape
      const double v = Donnee_par_fonction(quoi, bloc.Nom(2), lesFonctionsnD, Nombre_noeud());
      // The three times receive the same value, so that the first update starts from the given
      // section and not from the default.
      Valeur_scalaire(TEMPS_0) = v;
      Valeur_scalaire(TEMPS_t) = v;
      Valeur_scalaire(TEMPS_tdt) = v;
      return this;
    }
    const double v = bloc.Val(1);
    Valeur_scalaire(TEMPS_0) = v;
    Valeur_scalaire(TEMPS_t) = v;
    Valeur_scalaire(TEMPS_tdt) = v;
    return this;
  }
  if (!K->axi && mot == "variation_section") {
    // Any non-zero value switches the variation on.
    Change_variation(bloc.Val(1) != 0.);
    return this;
  }
  return Complete_ElemMeca(bloc, lesFonctionsnD);
}

// The dimension of the law is checked before it is attached to the points: an axisymmetric kind
// takes 2 or 4 and refuses 1, another bar takes 1 or 4 and refuses 2.
void BielMemb::DefLoi(LoiAbstraiteGeneral* loi)
{
  Verifie_loi(loi);
  const int dim_loi = loi->Dimension_loi();
  if (K->axi)
    KV_VERIF(dim_loi == 2 || dim_loi == 4, K->texte_loi << " doit etre de type 2D (contrainte plane ou def plane), "
                                                           "\n ici est de type = "
                                                        << dim_loi << " !!! " << std::endl);
  else
    KV_VERIF(dim_loi == 1 || dim_loi == 4,
             K->texte_loi << " doit etre de type 1D, \n ici est de type = " << dim_loi << " !!! " << std::endl);
  Associe_loi(loi, nombre->nbPtInteg, lesPtIntegMecaInterne);
}

Element* BielMemb::Complet_Hourglass(LoiAbstraiteGeneral*, const BlocGen&)
{
  // A bar has no hourglass segment: the control is always off (building the internal
  // element of the same kind is refused by ElemMeca anyway).
  type_stabHourglass = STABHOURGLASS_NON_DEFINIE;
  return this;
}

// A missing section only sets the result to 0 and lets the tests go on, so that missing nodes are
// reported in the same pass.
int BielMemb::TestComplet()
{
  int res = ElemMeca::TestComplet();
  const double defaut = K->axi ? Element::epaisseur_defaut : Element::section_defaut;
  // The exact comparison finds a value left at its default; a section given equal to that default
  // is also reported as missing.
  if (Scalaire(TEMPS_0) == defaut) {
    std::cout << K->texte_sans_scalaire;
    res = 0;
  }
  if (!Noeuds_et_positions(K->texte_sans_noeuds, K->texte_sans_ddl, K->nom)) return 0;
  return res;
}

void BielMemb::Libere()
{
  Element::Libere();
  LibereTenseur();
}

void BielMemb::Info_com_Element(UtilLecture* entreePrinc, std::string& nom, Tableau<Noeud*>* tabMaillageNoeud)
{
  Info_com_El(nombre->nbNoeud, entreePrinc, nom, tabMaillageNoeud);
}

const Tableau<ElFrontiere*>& BielMemb::Frontiere(bool force)
{
  // a forced rebuild deletes the edge strain computers: the alias of the main one goes first
  if (force)
    for (int i = 1; i <= defArete.Taille(); i++)
      if (defArete(i) == deformation) defArete(i) = nullptr;
  return Frontiere_elemeca(6, force);
}

void BielMemb::Inactive_ddl_primaire() { Ddl_en_service(doCoBiel().tabDdl, false); }

void BielMemb::Active_ddl_primaire() { Ddl_en_service(doCoBiel().tabDdl, true); }

// Adds the stress unknowns to each node with value 0 and status LIBRE. The number is read node by
// node, since the table may give nodes different counts.
void BielMemb::Plus_ddl_Sigma()
{
  const DdlElement& t = doCoBiel().tabDdlSig;
  for (int j = 1; j <= tab_noeud.Taille(); j++) {
    const int n = t.NbDdl(j);
    Tableau<Ddl> ta(n);
    for (int l = 1; l <= n; l++) ta(l) = Ddl(t(j, l), 0.0, LIBRE);
    tab_noeud(j)->PlusTabDdl(ta);
  }
}

void BielMemb::Inactive_ddl_Sigma() { Ddl_en_service(doCoBiel().tabDdlSig, false); }

void BielMemb::Active_ddl_Sigma() { Ddl_en_service(doCoBiel().tabDdlSig, true); }

void BielMemb::Active_premier_ddl_Sigma()
{
  for (int j = 1; j <= tab_noeud.Taille(); j++) tab_noeud(j)->Met_en_service(SIG11);
}

// ---------------------------------------------------------------------------------------
// Section or thickness
// ---------------------------------------------------------------------------------------

double BielMemb::Scalaire(Enum_dure temps) const
{
  // Valeur_scalaire is not const; the cast serves only to read through it here.
  BielMemb& moi = const_cast<BielMemb&>(*this);
  switch (temps) {
    case TEMPS_0:
    case TEMPS_t:
    case TEMPS_tdt: return moi.Valeur_scalaire(temps);
    default: return 0.;
  }
}

namespace {

// sigma^ab g_ab of a stress and a stored metric.
double Trace(const TenseurHH& sigHH, const Deformation::Stmet& met)
{
  // The dimension may be reported with a negative sign, so the loops use its absolute value. In
  // dimension 1, a stress of 100 with a metric of 1.21 gives a trace of 121.
  const int n = std::abs(sigHH.Dimension());
  double t = 0.;
  for (int a = 1; a <= n; a++)
    for (int b = 1; b <= n; b++) t += sigHH(a, b) * met.GijBB(a, b);
  return t;
}

}  // namespace

// Asks the law for the ratio of current to initial section (or thickness) at point i. False means
// there is no law or it gives no ratio, and the caller then falls back on the bulk modulus. d_r
// may be null when no variation is wanted.
bool BielMemb::Rapport_de_la_loi(int i, double& r, const Vecteur** d_r)
{
  if (loiComp == nullptr) return false;
  double pente = 0.;
  if (!(K->axi ? loiComp->Rapport_epaisseur(tab_save_loi(i), r, pente) : loiComp->Rapport_section(tab_save_loi(i), r)))
    return false;
  // a plane-stress law's variation is that of its last computation, not one per point: the
  // thickness variation of the axisymmetric kinds is summed by the implicit loop instead
  if (d_r != nullptr) *d_r = K->axi ? nullptr : loiComp->d_Rapport_section(tab_save_loi(i));
  return true;
}

double BielMemb::Pente_epaisseur_pti(int i)
{
  double r = 0., pente = 0.;
  if (!K->axi || loiComp == nullptr || !loiComp->Rapport_epaisseur(tab_save_loi(i), r, pente)) return 0.;
  // The law's slope concerns the ratio h/h0, so h0 turns it into a thickness slope: h0 = 2 and a
  // slope of -0.3 give -0.6.
  return Valeur_scalaire(TEMPS_0) * pente;
}

// When null is returned because the kind is not axisymmetric or has no law, h0 is left untouched:
// test the pointer before using it.
const Vecteur* BielMemb::Variation_epaisseur_pti(int i, double& h0)
{
  if (!K->axi || loiComp == nullptr) return nullptr;
  h0 = Valeur_scalaire(TEMPS_0);
  return loiComp->d_Rapport_epaisseur(tab_save_loi(i));
}

// Returns the factor for the line integrals, found in one of three ways: the stored value if it
// does not vary, the mean of the law's ratios, or an update by the bulk modulus. The point volumes
// are multiplied in place, so call it once per integration loop; a second call would scale them
// again.
double BielMemb::Cal_scalaire_et_vol_pti(bool atdt, Vecteur* d_s, bool* d_s_connu)
{
  double& v0 = Valeur_scalaire(TEMPS_0);
  double& vt = Valeur_scalaire(TEMPS_t);
  double& vtdt = Valeur_scalaire(TEMPS_tdt);
  const int n = nombre->nbPtInteg;
  if (d_s_connu != nullptr) *d_s_connu = false;
  if (!Variation_scalaire()) {
    const double s = atdt ? vtdt : vt;
    for (int i = 1; i <= n; i++) lesPtIntegMecaInterne(i).Volume_pti() *= s;
    return s;
  }
  // A law that solves its transverse state gives the section (thickness) of its own
  // strains: the update by the bulk modulus departs from it at large strain.
  double r = 0.;
  // All points must supply a ratio. If one refuses, the whole element uses the modulus update, so
  // the mean never mixes the two methods.
  bool par_la_loi = n > 0;
  for (int i = 1; i <= n && par_la_loi; i++) par_la_loi = Rapport_de_la_loi(i, r, nullptr);
  if (par_la_loi) {
    const int nddl = doCoBiel().tabDdl.NbDdl();
    bool variation = d_s != nullptr;
    if (variation) {
      if (d_s->Taille() != nddl) d_s->Change_taille(nddl);
      d_s->Zero();
    }
    double somme = 0.;
    for (int i = 1; i <= n; i++) {
      const Vecteur* d_r = nullptr;
      Rapport_de_la_loi(i, r, variation ? &d_r : nullptr);
      // a state whose section does not exist fails at the point: the step is cut
      if (!(r > 0. && r < ConstMath::grand)) {
        if (ParaGlob::NiveauImpression() > 0)
          std::cout << "\n *** erreur: element " << num_elt << " du maillage " << num_maillage << ", point " << i
                    << " : " << (K->axi ? "l'epaisseur" : "la section") << " de la loi "
                    << Nom_comp(loiComp->Id_comport()) << " n'existe pas dans l'etat atteint (rapport = " << r
                    << ") " << std::endl;
        throw ErrNonConvergence_loiDeComportement();
      }
      // Each point's volume takes its own ratio, while the element keeps the mean. With v0 = 2 and
      // ratios 0.98 and 0.96, the volumes are scaled by 1.96 and 1.92 and the section becomes
      // 1.94.
      somme += r;
      lesPtIntegMecaInterne(i).Volume_pti() *= v0 * r;
      // The variation is the mean over the points, so one point without a vector of the right size
      // makes it unknown. d_s may then be partly summed, and d_s_connu tells the caller not to use
      // it.
      if (variation && d_r != nullptr && d_r->Taille() == nddl)
        for (int l = 1; l <= nddl; l++) (*d_s)(l) += v0 * (*d_r)(l) / n;
      else
        variation = false;
    }
    // the thickness of the axisymmetric kinds: the mean of h0 d(h/h0) that the loop summed
    if (K->axi && d_s != nullptr && somme_d_epaisseur != nullptr && somme_d_epaisseur->Taille() == nddl) {
      for (int l = 1; l <= nddl; l++) (*d_s)(l) = (*somme_d_epaisseur)(l) / n;
      variation = true;
    }
    if (d_s_connu != nullptr) *d_s_connu = variation;
    const double s = v0 * somme / n;
    (atdt ? vtdt : vt) = s;
    return s;
  }
  // sums over the points: 3K, the Jacobians (t and t+dt, or 0 and t), the traces (t+dt
  // and t, or t)
  double A = 0., Ja = 0., Jb = 0., M = 0., Mt = 0.;
  for (int i = 1; i <= n; i++) {
    PtIntegMecaInterne& pt = lesPtIntegMecaInterne(i);
    const Deformation::SaveDefResul& sd = *tab_save_def(i);
    const double a = 3. * pt.ModuleCompressibilite_const();
    A += a;
    double ja, jb, den, facteur;
    // At t+dt the change is measured from t, with both traces; at t it is measured from the
    // initial state, whose stress counts as zero. This is why Mt stays 0 in the second case.
    if (atdt) {
      ja = sd.Meti_t().Jacobien();
      jb = sd.Meti_tdt().Jacobien();
      const double T = Trace(pt.SigHH_const(), sd.Meti_tdt());
      const double Tt = Trace(pt.SigHH_t_const(), sd.Meti_t());
      M += T;
      Mt += Tt;
      // The volume ratio is 3K / (3K - change of trace): with 3K = 300 and a rise of 6, it is
      // 300/294, about 1.0204.
      den = a - T + Tt;
      facteur = vt;
    }
    else {
      ja = sd.Meti_00().Jacobien();
      jb = sd.Meti_t().Jacobien();
      const double T = Trace(pt.SigHH_const(), sd.Meti_t());
      M += T;
      den = a - T;
      facteur = v0;
    }
    Ja += ja;
    Jb += jb;
    // a point whose modulus or denominator is not positive keeps its volume ratio at 1
    const double rapport = (a > 0. && den > 0.) ? a / den : 1.;
    // A Jacobian that is not positive cannot be divided by usefully, so the ratio falls back to 1.
    const double rapportJ = jb > 0. ? ja / jb : 1.;
    pt.Volume_pti() *= rapportJ * facteur * rapport;
  }
  // The sums become means, and the element is updated from these means, not from the mean of the
  // point ratios.
  const double m = A / n;
  const double Kb = m / 3.;
  M /= n;
  Mt /= n;
  Ja /= n;
  Jb /= n;
  const double D = M - Mt;
  const bool bavard = ParaGlob::NiveauImpression() > 2;
  // A single failed test below is enough to keep the section; the messages appear only above print
  // level 2, but the decision does not depend on them.
  bool garde = false;
  if (m < 0.) {
    garde = true;
    if (bavard)
      std::cout << "\n erreur*** on a trouve une compressibilite moyenne negative = " << Kb << "\n " << K->nom << "::" << K->nom_routine
                << "(...";
  }
  // This test works on absolute values, so it also stops a large drop of the trace, such as D =
  // -1100 with Kb = 100.
  if (std::fabs(D) > 10. * std::fabs(Kb)) {
    garde = true;
    if (bavard)
      std::cout << "\n *** pb dans le calcul de la nouvelle epaisseur: "
                << " le coef de compressibilite moyen = " << Kb << " est par rapport a delta la trace de sigma = " << D
                << " 10 fois inferieur !! ce n'est pas normal a priori  "
                << " on continue sans changer l'epaisseur  ... "
                << "\n " << K->nom << "::" << K->nom_routine << "(...) " << std::endl;
  }
  // With a modulus that is not negative, the cases that pass have D below Kb, so the denominator m
  // - D, equal to 3 Kb - D, stays above 2 Kb and cannot vanish.
  if (D > Kb - ConstMath::petit) {
    garde = true;
    if (bavard)
      std::cout << "\n *** pb dans le calcul de la nouvelle epaisseur: "
                << " coef de compressibilite moyen = " << Kb << " est inferieur a delta la trace de sigma = " << D
                << " ce qui va donner une epaisseur finale negative !! "
                << " on continue sans changer l'epaisseur  ... "
                << "\n " << K->nom << "::" << K->nom_routine << "(... " << std::endl;
  }
  if (std::fabs(m) <= ConstMath::unpeupetit && std::fabs(M) > 10. * std::fabs(Kb)) {
    garde = true;
    if (bavard)
      std::cout << "\n *** pb dans le calcul de la nouvelle epaisseur: "
                << " coef de compressibilite moyen = " << Kb << " et delta la trace de sigma = " << D
                << " sont de valeurs trop faibles (et un peu etrange) !! "
                << " on continue sans changer l'epaisseur  ... "
                << "\n " << K->nom << "::" << K->nom_routine << "(... " << std::endl;
  }
  // The section at t is returned and d_s_connu stays false, so the implicit step treats it as
  // constant. Written as a negation, the Jacobian test also catches a NaN.
  if (garde || !(Jb > 0.)) return vt;
  if (atdt) {
    // Stretching thins the bar through Ja/Jb, and a rising trace thickens it. With vt = 2, Ja = 1,
    // Jb = 1.01, m = 300 and a rise of 1.5, the result is 2 × 0.9901 × 300/298.5, about 1.990.
    vtdt = vt * (Ja / Jb) * m / (m - M + Mt);
    // d ln s = - d Jb / Jb + d M / (m - M + Mt), on the means over the points that the
    // implicit loop summed (the modulus held)
    if (d_s != nullptr && somme_d_jacobien != nullptr && somme_d_trace_sig != nullptr) {
      const int nddl = somme_d_jacobien->Taille();
      if (d_s->Taille() != nddl) d_s->Change_taille(nddl);
      // The vectors hold sums over the points, while Jb and the denominator are means; the n in
      // both factors makes up for this.
      const double cJ = -vtdt / (n * Jb);
      const double cM = vtdt / (n * (m - M + Mt));
      for (int l = 1; l <= nddl; l++) (*d_s)(l) = cJ * (*somme_d_jacobien)(l) + cM * (*somme_d_trace_sig)(l);
      if (d_s_connu != nullptr) *d_s_connu = true;
    }
    return vtdt;
  }
  // Both forms start from the initial section and agree to first order: for M/m = 0.01 the
  // fraction gives 1.0101 and the exponential 1.01005.
  if (K->axi)
    vt = v0 * (Ja / Jb) * m / (m - M);
  else
    vt = v0 * (Ja / Jb) * std::exp(M / m);
  return vt;
}

// ---------------------------------------------------------------------------------------
// Computations
// ---------------------------------------------------------------------------------------

bool BielMemb::Loi_sans_effet() const { return loiComp != nullptr && Loi_rien(loiComp->Id_comport()); }

void BielMemb::Declare_liste_t()
{
  // The flag belongs to the kind, so the list is added to the shared metric once, by the first
  // element that gets here.
  if (pt_unefois->premResidu_t != 0) return;
  Tableau<Enum_variable_metrique> tab = Liste({igiB_0, igiB_t, igijBB_0, igijBB_t, igijHH_t, id_giB_t, id_gijBB_t,
                                               id_gijBB_t, igradVBB_t, iVt});
  doCoBiel().met->PlusInitVariables(tab);
  pt_unefois->premResidu_t = 1;
}

// The integrals are taken along the line, so residual, energies and volume all need the section as
// a factor. Pass false when the stiffness is absent or already contains it.
void BielMemb::Multiplie_resultats(double S, bool avec_raideur)
{
  *residu *= S;
  if (avec_raideur) *raideur *= S;
  energie_totale *= S;
  E_Hourglass *= S;
  E_el_bulk *= S;
  P_el_bulk *= S;
  volume *= S;
}

Vecteur* BielMemb::CalculResidu(bool atdt, const ParaAlgoControle& pa)
{
  DonneeCommune& d = doCoBiel();
  if (atdt && pt_unefois->premResidu_tdt == 0) {
    Tableau<Enum_variable_metrique> tab = Liste({igiB_0, igiB_tdt, igijBB_0, igijBB_tdt, igijHH_tdt, id_giB_tdt,
                                                 id_gijBB_tdt, id_gijBB_t, id_gijBB_tdt, igradVBB_tdt, iVtdt});
    d.met->PlusInitVariables(tab);
    pt_unefois->premResidu_tdt = 1;
  }
  else if (!atdt)
    Declare_liste_t();
  residu->Zero();
  Cal_explicit(d.tabDdl, d.d_epsBB, nombre->nbPtInteg, d.segGeom.TaWi(), pa, atdt);
  // The update comes after the loop because it reads the stresses, Jacobians and point volumes
  // that the loop has computed. A law without effect gives 0, which cancels all the results.
  const double S = Loi_sans_effet() ? 0. : Cal_scalaire_et_vol_pti(atdt);
  Multiplie_resultats(S, false);
  return residu;
}

void BielMemb::Declare_liste_implicite()
{
  // The implicit step and the geometric matrices share this flag; the volume loads of the 3-node
  // bar read it too, to avoid a second declaration.
  if (pt_unefois->CalimpPrem != 0) return;
  Tableau<Enum_variable_metrique> tab =
      Liste({igiB_0, igiB_t, igiB_tdt, igijBB_0, igijBB_t, igijBB_tdt, igijHH_tdt, id_giB_tdt, id_gijBB_tdt, igiH_tdt,
             id_giH_tdt, id_gijHH_tdt, id_jacobien_tdt, id2_gijBB_tdt, id_gijBB_t, id_gijBB_tdt, idMtdt, igradVBB_tdt,
             iVtdt, idVtdt});
  doCoBiel().met->PlusInitVariables(tab);
  pt_unefois->CalimpPrem = 1;
}

Element::ResRaid BielMemb::Calcul_implicit(const ParaAlgoControle& pa)
{
  DonneeCommune& d = doCoBiel();
  Declare_liste_implicite();
  residu->Zero();
  raideur->Initialise(0.);
  // a section that follows the stress by the bulk modulus: the loop sums what its variation
  // needs (a law that gives its own ratio gives its variation instead)
  if (Variation_scalaire() && !Loi_sans_effet()) {
    const int nddl = d.tabDdl.NbDdl();
    // The vectors are shared by the kind, so they are normally sized once and merely cleared for
    // the next elements.
    if (d.somme_d_jacobien.Taille() != nddl) {
      d.somme_d_jacobien.Change_taille(nddl);
      d.somme_d_trace_sig.Change_taille(nddl);
    }
    d.somme_d_jacobien.Zero();
    d.somme_d_trace_sig.Zero();
    // A non-null pointer is the signal that the sums exist: Cal_scalaire_et_vol_pti tests it
    // before forming the variation from them.
    somme_d_jacobien = &d.somme_d_jacobien;
    somme_d_trace_sig = &d.somme_d_trace_sig;
    // the thickness ratios of a plane-stress law, point by point
    if (K->axi) {
      if (d.somme_d_epaisseur.Taille() != nddl) {
        d.somme_d_epaisseur.Change_taille(nddl);
        d.trace_sig_pti.Change_taille(nddl);
      }
      d.somme_d_epaisseur.Zero();
      somme_d_epaisseur = &d.somme_d_epaisseur;
      trace_sig_pti = &d.trace_sig_pti;
    }
  }
  // the sums are this computation's: no later loop adds to them, whatever ends this one
  struct FinSommes {
    // The destructor runs when the method ends, thus after Cal_scalaire_et_vol_pti has read the
    // sums; clearing the pointers straight after the loop would lose the variation.
    BielMemb& e;
    ~FinSommes()
    {
      e.somme_d_jacobien = e.somme_d_trace_sig = nullptr;
      e.somme_d_epaisseur = e.trace_sig_pti = nullptr;
    }
  } fin_sommes{*this};
  // the second strain variations are asked for until one loop has computed them at every point
  if (Cal_implicit(d.tabDdl, d.d_epsBB, d.d2_epsBB, d.d_sigHH, nombre->nbPtInteg, d.segGeom.TaWi(), pa,
                   !d.d2_epsBB_complet))
    d.d2_epsBB_complet = true;
  Vecteur& dS = d.d_scalaire;
  bool dS_connu = false;
  const double S = Loi_sans_effet() ? 0. : Cal_scalaire_et_vol_pti(true, &dS, &dS_connu);
  // Without a known variation of matching size, the section is held constant and the stiffness is
  // just multiplied by S.
  if (dS_connu && dS.Taille() == residu->Taille()) {
    // the residual is S R: its tangent is S K - R (x) dS
    const Vecteur& R = *residu;
    // R is still unscaled here, as the formula requires, so this comes before Multiplie_resultats.
    // The stiffness is minus the derivative of the residual, hence the minus sign: S = 2, K = 10,
    // R = 3 and dS = 0.1 give 20 - 0.3 = 19.7. The product R(k) dS(l) generally makes the matrix
    // unsymmetric.
    Mat_pleine& Kt = *raideur;
    const int nddl = R.Taille();
    for (int k = 1; k <= nddl; k++)
      for (int l = 1; l <= nddl; l++) Kt(k, l) = S * Kt(k, l) - R(k) * dS(l);
    Multiplie_resultats(S, false);
  }
  else
    Multiplie_resultats(S, true);
  ResRaid el;
  el.res = residu;
  el.raid = raideur;
  return el;
}

// The mass is integrated along the line with its own geometry and points, then multiplied by the
// section at time 0, so later updates of the section do not change it.
Mat_pleine* BielMemb::CalculMatriceMasse(Enum_calcul_masse type_calcul_masse)
{
  DonneeCommune& d = doCoBiel();
  if (pt_unefois->premMasse == 0) {
    Tableau<Enum_variable_metrique> tab = Liste({igiB_0, igiB_tdt, igijBB_0, igijBB_tdt, igradVmoyBB_t});
    d.met->PlusInitVariables(tab);
    pt_unefois->premMasse = 1;
  }
  // one row of diagonal terms for the lumped kinds; a consistent mass needs the square,
  // whichever kind came first
  const int nddl = d.tabDdl.NbDdl();
  if (type_calcul_masse == MASSE_CONSISTANTE && d.matMasse.Nb_ligne() != nddl) d.matMasse.Initialise(nddl, nddl, 0.);
  Cal_Mat_masse(d.tabDdl, type_calcul_masse, nombre->nbPtIntegMasse, d.segGeomMasse.TaPhi(), nombre->nbNoeud,
                d.segGeomMasse.TaWi());
  *mat_masse *= Scalaire(TEMPS_0);
  return mat_masse;
}

ElemMeca::MatGeomInit BielMemb::MatricesGeometrique_Et_Initiale(const ParaAlgoControle& pa)
{
  DonneeCommune& d = doCoBiel();
  Declare_liste_implicite();
  d.matGeom.Initialise(0.);
  d.matInit.Initialise(0.);
  // the section enters through the weights (the same factor at every point)
  Vecteur poids(d.segGeom.TaWi());
  const double S = Loi_sans_effet() ? 0. : Cal_scalaire_et_vol_pti(true);
  // poids is a local copy, so scaling it leaves the weights of the shared geometry intact for the
  // other elements.
  poids *= S;
  Cal_matGeom_Init(d.matGeom, d.matInit, d.tabDdl, d.d_epsBB, d.d2_epsBB, d.d_sigHH, nombre->nbPtInteg, poids, pa,
                   !d.d2_epsBB_complet);
  d.d2_epsBB_complet = true;
  // The pair holds addresses of the shared matrices, which the next call for an element of the
  // kind clears.
  return MatGeomInit(&d.matGeom, &d.matInit);
}

// Accepts the step: the section and the point data move to t together, because the next update
// combines the section at t with the stresses at t.
void BielMemb::TdtversT()
{
  Valeur_scalaire(TEMPS_t) = Valeur_scalaire(TEMPS_tdt);
  Points_TdtversT(lesPtIntegMecaInterne, nombre->nbPtInteg);
}

// The reverse move: values at t overwrite those at t+dt, for the section and for the points alike,
// so that both describe one state.
void BielMemb::TversTdt()
{
  Valeur_scalaire(TEMPS_tdt) = Valeur_scalaire(TEMPS_t);
  Points_TversTdt(lesPtIntegMecaInterne, nombre->nbPtInteg);
}
