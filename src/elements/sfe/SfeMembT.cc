/*
 * Builds, copies and releases the data of the SFE shell elements, split between one shared record
 * per kind and the small part each element owns. Init is the centre: it stores the thickness, has
 * Def_DonneeCommune create the shared record if the kind has none, then wires the strain
 * computers, point states and result storage to it. The thickness record decides the layout
 * throughout: a null epais means nodal thickness, hence a fourth degree of freedom on the own
 * nodes and 3 instead of 2 for the tensor dimension. Copies share the record and repair the
 * pointers that must lead to their own data.
 */
#include "elements/sfe/SfeMembT.h"

#include <iostream>

#include "enums/Enum_type_pt_integ.h"
#include "enums/Enum_variable_metrique.h"
#include "frame/ParaGlob.h"
#include "frame/Verif.h"
#include "kinematics/DeformationSfe1.h"
#include "nodes/Ddl.h"
#include "nodes/Noeud.h"
#include "reference_elements/ElemGeomC0.h"
#include "tensors/ordre2/NevezTenseur.h"
#include "tensors/ordre2/Tenseur.h"

TenseurHH* SfeMembT::sig_bulk_pourSfe_HH = nullptr;

// ---------------------------------------------------------------------------------------
// Thickness record
// ---------------------------------------------------------------------------------------

SfeMembT::Donnee_specif::Donnee_specif()
  : epais(new Epai(Element::epaisseur_defaut, Element::epaisseur_defaut, Element::epaisseur_defaut))
{
}

SfeMembT::Donnee_specif::Donnee_specif(double e) : epais(new Epai(e, e, e)) {}

SfeMembT::Donnee_specif::Donnee_specif(const Epai* e) : epais(e ? new Epai(*e) : nullptr) {}

SfeMembT::Donnee_specif::Donnee_specif(const Donnee_specif& a) : epais(a.epais ? new Epai(*a.epais) : nullptr) {}

// When both sides have a record, only the values change and the address of epais stays the same.
// When the source has none, this element switches to nodal thickness, which the kind's shared
// layout must already match.
SfeMembT::Donnee_specif& SfeMembT::Donnee_specif::operator=(const Donnee_specif& a)
{
  if (this == &a) return *this;
  if (a.epais == nullptr) {
    delete epais;
    epais = nullptr;
  }
  else if (epais == nullptr)
    epais = new Epai(*a.epais);
  else
    *epais = *a.epais;
  return *this;
}

SfeMembT::Donnee_specif::~Donnee_specif() { delete epais; }

// ---------------------------------------------------------------------------------------
// Per-kind records
// ---------------------------------------------------------------------------------------

SfeMembT::UneFois::~UneFois()
{
  // The record holds data used by all the kind's elements, so no element destructor deletes it;
  // only the end of the kind's static UneFois does.
  delete doCoMemb;
  doCoMemb = nullptr;
}

SfeMembT::DonnComSfe::DonnComSfe(
    ElemGeomC0* facette_, const GeomSeg& segEpais_, const DdlElement& tab_ddl_, const DdlElement& tab_ddl_facette_,
    const Tableau<int>& ordreDdl_, const Met_Sfe1& met_sfe_, const Met_abstraite& met_facette_,
    const Tableau<EnuTypeCL>& tabTypeCL_defaut_, const Tableau<Coordonnee3>& vplan_defaut_, ElemGeomC0* facetteS_,
    const GeomSeg& segArete_, const DdlElement& tab_ddl_sig_, const DdlElement& tab_Sig1_,
    const Tableau<Vecteur*>& resErr_, const Mat_pleine& raidErr_, ElemGeomC0* facetteEr_,
    const GeomSeg& segEpaisEr_, const Vecteur& residu_, const Mat_pleine& raideur_,
    const Tableau<Vecteur*>& res_extN_, const Tableau<Mat_pleine*>& raid_extN_, const Tableau<Vecteur*>& res_extA_,
    const Tableau<Mat_pleine*>& raid_extA_, const Tableau<Vecteur*>& res_extS_,
    const Tableau<Mat_pleine*>& raid_extS_, const Mat_pleine& matrice_masse_, ElemGeomC0* facetteMas_,
    const GeomSeg& segEpaisMas_, int nbis, int nbie)
  : facette(facette_), segEpais(segEpais_), tab_ddl(tab_ddl_), tab_ddl_facette(tab_ddl_facette_),
    ordreDdl(ordreDdl_), met_sfe(met_sfe_), met_facette(met_facette_), tabTypeCL_defaut(tabTypeCL_defaut_),
    vplan_defaut(vplan_defaut_), facetteS(facetteS_), segArete(segArete_), tab_ddl_arete(segArete_.Nbne(), 3),
    tab_ddl_sig(tab_ddl_sig_), tab_Sig1(tab_Sig1_), resErr(resErr_), raidErr(raidErr_), facetteEr(facetteEr_),
    segEpaisEr(segEpaisEr_), residu(residu_), raideur(raideur_), res_extN(res_extN_), raid_extN(raid_extN_),
    res_extA(res_extA_), raid_extA(raid_extA_), res_extS(res_extS_), raid_extS(raid_extS_),
    matrice_masse(matrice_masse_), facetteMas(facetteMas_), segEpaisMas(segEpaisMas_)
{
  // X1 + k - 1 relies on X1, X2 and X3 being consecutive enumerators.
  for (int j = 1; j <= segArete.Nbne(); j++)
    for (int k = 1; k <= 3; k++) tab_ddl_arete.Change_Enum(j, k, Enum_ddl(X1 + k - 1));
  const int n = tab_ddl.NbDdl();
  // The tensor dimension is read from the metric rather than passed in, so the variation tensors
  // cannot disagree with the bases they are computed from.
  const int dimt = met_sfe.Nbvec_des_bases();
  d_epsBB.Change_taille(n);
  d_sigHH.Change_taille(n);
  for (int i = 1; i <= n; i++) {
    d_epsBB(i) = NevezTenseurBB(dimt);
    d_sigHH(i) = NevezTenseurHH(dimt);
  }
  const int nbpti = nbis * nbie;
  phi_pti.Change_taille(nbpti);
  poids_pti.Change_taille(nbpti);
  for (int l = 1; l <= nbis; l++)
    for (int m = 1; m <= nbie; m++) {
      // The thickness index runs fastest: with nbie = 3, surface point 2 and thickness point 1
      // give i = 1 * 3 + 1 = 4.
      const int i = (l - 1) * nbie + m;
      // The shape values depend on the surface point alone, so the nbie points through the
      // thickness above it get the same vector.
      phi_pti(i) = facette->TaPhi()(l);
      // The segment runs over [-1, 1] and its weights add up to 2; the factor 0.5 turns them into
      // fractions of the thickness. With two Gauss points of weight 1, each point takes half of
      // the surface weight.
      poids_pti(i) = facette->TaWi()(l) * segEpais.TaWi()(m) * 0.5;
    }
  // This is the largest table of the record: a patch of 6 nodes with 3 degrees of freedom each has
  // n = 18, hence 324 tensors per integration point. Holding it once per kind keeps that cost
  // independent of the mesh size.
  d2_epsBB.Change_taille(nbpti);
  for (int ni = 1; ni <= nbpti; ni++) {
    Tableau2<TenseurBB*>& t = d2_epsBB(ni);
    t.Change_taille(n, n);
    for (int i = 1; i <= n; i++)
      for (int j = 1; j <= n; j++) t(i, j) = NevezTenseurBB(dimt);
  }
}

SfeMembT::DonnComSfe::~DonnComSfe()
{
  delete facette;
  delete facetteS;
  delete facetteEr;
  delete facetteMas;
  // Unlike the load tables below, resErr has a separate vector for each stress component, so every
  // entry is deleted.
  for (int i = 1; i <= resErr.Taille(); i++) delete resErr(i);
  // the entries of each load table alias one object
  if (res_extN.Taille() > 0) delete res_extN(1);
  if (raid_extN.Taille() > 0) delete raid_extN(1);
  if (res_extA.Taille() > 0) delete res_extA(1);
  if (raid_extA.Taille() > 0) delete raid_extA(1);
  // The surface tables have a single entry, so looping over them deletes each object once. Filling
  // a longer table with one shared pointer would make this loop delete it repeatedly.
  for (int i = 1; i <= res_extS.Taille(); i++) delete res_extS(i);
  for (int i = 1; i <= raid_extS.Taille(); i++) delete raid_extS(i);
  for (int i = 1; i <= d_epsBB.Taille(); i++) delete d_epsBB(i);
  for (int i = 1; i <= d_sigHH.Taille(); i++) delete d_sigHH(i);
  for (int ni = 1; ni <= d2_epsBB.Taille(); ni++) {
    Tableau2<TenseurBB*>& t = d2_epsBB(ni);
    for (int i = 1; i <= t.Taille1(); i++)
      for (int j = 1; j <= t.Taille2(); j++) delete t(i, j);
  }
  // The stabilisation storage stays null unless an element asks for it, and deleting a null
  // pointer does nothing.
  delete matStab;
  delete vecStab;
  delete noeudsStab;
}

// ---------------------------------------------------------------------------------------
// Construction
// ---------------------------------------------------------------------------------------

SfeMembT::SfeMembT() : ElemMeca() { lesPtIntegMeca = &lesPtMecaInt; }

SfeMembT::SfeMembT(int num_maillage, int num_elt, Enum_interpol id_interp, Enum_geom id_geom, std::string variante)
  : ElemMeca(num_maillage, num_elt, id_interp, id_geom, variante)
{
  // The base class reaches the point states through this pointer, which must lead to the member of
  // this very object.
  lesPtIntegMeca = &lesPtMecaInt;
}

SfeMembT::SfeMembT(int num_maillage, int num_elt, Enum_interpol id_interp, Enum_geom id_geom,
                   const Tableau<Noeud*>& tab, std::string variante)
  : ElemMeca(num_maillage, num_elt, tab, id_interp, id_geom, variante)
{
  lesPtIntegMeca = &lesPtMecaInt;
}

SfeMembT::SfeMembT(const SfeMembT& a)
  : ElemMeca(a), unefois(a.unefois), donnee_specif(a.donnee_specif), lesPtMecaInt(a.lesPtMecaInt),
    tab_noeud_facette(a.tab_noeud_facette), nombre(a.nombre)
{
  // Set again after the base copy, so that this element works on its own copied point states and
  // not on those of the source.
  lesPtIntegMeca = &lesPtMecaInt;
  if (!A_donnees_communes()) return;  // a bare prototype: the kind refuses the copy
  DonnComSfe& d = DoCo();
  // The test on tabTypeCL alone decides for both tables, so tabTypeCL and vplan must be switched
  // together everywhere: both the kind's or both owned. Owned tables are duplicated, since two
  // elements holding the same ones would both delete them.
  if (a.tabTypeCL != nullptr && a.tabTypeCL != &d.tabTypeCL_defaut) {
    tabTypeCL = new Tableau<EnuTypeCL>(*a.tabTypeCL);
    vplan = new Tableau<Coordonnee3>(*a.vplan);
  }
  else {
    tabTypeCL = &d.tabTypeCL_defaut;
    vplan = &d.vplan_defaut;
  }
  // the copied strain computers point at the source's tables: give them this element's
  DeformationSfe1* def = dynamic_cast<DeformationSfe1*>(deformation);
  if (def != nullptr) {
    def->RenseigneCondLim(*tabTypeCL, *vplan);
    if (donnee_specif.epais != nullptr) def->Change_epaisseur(*donnee_specif.epais);
  }
  // the face strain computer works on this element's own nodes
  if (defSurf.Taille() == 0) defSurf.Change_taille(1, nullptr);
  // Built only if the base copy left the entry null.
  if (defSurf(1) == nullptr)
    defSurf(1) = new Deformation(d.met_facette, tab_noeud_facette, d.facetteS->TaDphi(), d.facetteS->TaPhi(),
                                 DEFORMATION_STANDART);
  // The edge entries may stay null; a strain computer for an edge is made when a line load needs
  // it.
  if (defArete.Taille() < 3) defArete.Change_taille(3, nullptr);
  Relie_stockage();
}

SfeMembT::~SfeMembT() { LibereTenseur(); }

// Must run while the kind's shared data still exists, because only the comparison with its default
// table tells owned tables from shared ones.
void SfeMembT::Destruction()
{
  if (!A_donnees_communes()) return;
  DonnComSfe& d = DoCo();
  if (tabTypeCL != nullptr && tabTypeCL != &d.tabTypeCL_defaut) {
    delete tabTypeCL;
    delete vplan;
  }
  // With both pointers null, a second call finds nothing to delete.
  tabTypeCL = nullptr;
  vplan = nullptr;
}

bool SfeMembT::CondLim_partagees() const
{
  // The test for shared data comes first because DoCo dereferences it; a bare prototype therefore
  // answers false.
  return A_donnees_communes() && tabTypeCL == &DoCo().tabTypeCL_defaut;
}

// The cast is unchecked: it relies on Init having put a DeformationSfe1 in deformation, so it must
// not be called on a bare prototype.
DeformationSfe1& SfeMembT::DefSfe() const { return *static_cast<DeformationSfe1*>(deformation); }

void SfeMembT::Relie_stockage()
{
  // Needs the shared record, so Init and the copy constructor call this only once that record is
  // known to exist.
  DonnComSfe& d = DoCo();
  Relie_stockage_genre(d.residu, d.raideur, d.matrice_masse, d.res_extA, d.raid_extA, d.res_extN, d.raid_extN,
                       &d.res_extS, &d.raid_extS);
}

SfeMembT::DonnComSfe* SfeMembT::Init(ElemGeomC0* facette, ElemGeomC0* facetteEr, ElemGeomC0* facetteS,
                                     ElemGeomC0* facetteMas, int type_jacobien, Donnee_specif donnees,
                                     bool avec_noeuds)
{
  // Stored before anything else, because whether epais is null chooses the layout of the shared
  // record and the dimension of the point states below.
  donnee_specif = donnees;
  const NombresConstruire& nb = *nombre;
  // Without nodes the table still gets its full patch size, with null entries to be filled when
  // the nodes are read.
  if (!avec_noeuds) {
    tab_noeud.Change_taille(nb.nbneAs);
    for (int i = 1; i <= nb.nbneAs; i++) tab_noeud(i) = nullptr;
  }
  // Only the first real element of a kind fixes the layout. Later ones reuse it whatever their own
  // thickness record, so all elements of a kind must agree on nodal or recorded thickness.
  if (unefois->doCoMemb == nullptr)
    unefois->doCoMemb = Def_DonneeCommune(donnee_specif.epais == nullptr, facette, facetteEr, facetteS, facetteMas);
  DonnComSfe& d = DoCo();

  metrique = &d.met_sfe;
  // The metric is shared, so this setting applies to all elements of the kind and the last element
  // built decides it.
  d.met_sfe.ChangeTypeCalculJacobien(type_jacobien);

  // main strain computer: surface points of the facet times thickness points of the segment
  DeformationSfe1* def = new DeformationSfe1(d.met_sfe, tab_noeud, d.facette->TaDphi(), d.facette->TaPhi(),
                                             d.segEpais.TaDphi(), d.segEpais.TaPhi());
  deformation = def;
  tabTypeCL = &d.tabTypeCL_defaut;
  vplan = &d.vplan_defaut;
  // The strain computer receives the tables themselves, so it has to be told again whenever the
  // element changes from shared to owned tables.
  def->RenseigneCondLim(*tabTypeCL, *vplan);
  if (donnee_specif.epais != nullptr) def->Change_epaisseur(*donnee_specif.epais);
  deformation_erreur =
      new Deformation(d.met_sfe, tab_noeud, d.facetteEr->TaDphi(), d.facetteEr->TaPhi(), DEFORMATION_STANDART);
  deformation_masse =
      new Deformation(d.met_sfe, tab_noeud, d.facetteMas->TaDphi(), d.facetteMas->TaPhi(), DEFORMATION_STANDART);
  // facet strain computer of the surface loads, on the own nodes
  tab_noeud_facette.Change_taille(nb.nbne);
  // The own nodes are the first nbne entries of the patch. These are copies of the pointers, so a
  // later change of the node table must be carried over here, as Noeuds_changes does.
  for (int i = 1; i <= nb.nbne; i++) tab_noeud_facette(i) = tab_noeud(i);
  defSurf.Change_taille(1);
  defSurf(1) = new Deformation(d.met_facette, tab_noeud_facette, d.facetteS->TaDphi(), d.facetteS->TaPhi(),
                               DEFORMATION_STANDART);
  defArete.Change_taille(3, nullptr);

  // With nbis = 1 and nbie = 5 this makes 5 point states. The last argument is 3 for nodal
  // thickness and 2 otherwise, the same choice as for the metric in Def_DonneeCommune.
  Dimensionne_points(lesPtMecaInt, nb.nbis * nb.nbie, donnee_specif.epais == nullptr ? 3 : 2);
  lesPtIntegMeca = &lesPtMecaInt;
  Relie_stockage();
  return unefois->doCoMemb;
}

namespace {

// The quantities the SFE metrics start with.
Tableau<Enum_variable_metrique> Variables_de_base_sfe()
{
  const Enum_variable_metrique v[] = {iM0,           iMt,           iMtdt,          igiB_0,       igiB_t,
                                      igiB_tdt,      igiH_0,        igiH_t,         igiH_tdt,     igijBB_0,
                                      igijBB_t,      igijBB_tdt,    igijHH_0,       igijHH_t,     igijHH_tdt,
                                      id_gijBB_tdt,  id_giH_tdt,    id_gijHH_tdt,   idMtdt,       id_jacobien_tdt,
                                      id2_gijBB_tdt, igradVmoyBB_tdt, iVtdt,        idVtdt,       id_giB_t,
                                      id_giH_t,      id_giB_tdt};
  // The count comes from the array itself, so a quantity can be added to the list without touching
  // a number.
  const int n = static_cast<int>(sizeof(v) / sizeof(v[0]));
  Tableau<Enum_variable_metrique> tab(n);
  // Tableau counts from 1 and the C array from 0, hence the shift.
  for (int i = 1; i <= n; i++) tab(i) = v[i - 1];
  return tab;
}

}  // namespace

SfeMembT::DonnComSfe* SfeMembT::Def_DonneeCommune(bool epaisseur_nodale, ElemGeomC0* facette, ElemGeomC0* facetteEr,
                                                  ElemGeomC0* facetteS, ElemGeomC0* facetteMas)
{
  const NombresConstruire& nb = *nombre;
  const int nbne = nb.nbne;
  const int nbneAs = nb.nbneAs;
  // 1. thickness segment: Gauss-Lobatto for an odd count above 2 (both faces included)
  const bool lobatto = nb.nbie > 2 && nb.nbie % 2 == 1;
  // So 3, 5 or 7 points give Gauss-Lobatto, while 1, 2, 4 or 12 points give Gauss, which leaves
  // the faces without a point.
  GeomSeg segEpais(nb.nbie, 2, lobatto ? PTI_GAUSS_LOBATTO : PTI_GAUSS);
  // 2. patch layout: X1 X2 X3 on every node, EPAIS fourth on the own nodes when nodal
  Tableau<int> nddl_noeud(nbneAs);
  // For 3 own and 3 outer nodes this gives 18 degrees of freedom with a thickness record, and 3 *
  // 4 + 3 * 3 = 21 with nodal thickness.
  for (int i = 1; i <= nbneAs; i++) nddl_noeud(i) = (epaisseur_nodale && i <= nbne) ? 4 : 3;
  DdlElement tab_ddl(nbneAs, nddl_noeud);
  for (int i = 1; i <= nbneAs; i++) {
    for (int k = 1; k <= 3; k++) tab_ddl.Change_Enum(i, k, Enum_ddl(X1 + k - 1));
    if (nddl_noeud(i) == 4) tab_ddl.Change_Enum(i, 4, EPAIS);
  }
  // 3. computation order: all positions node after node, then the own nodes' thicknesses
  const int n = tab_ddl.NbDdl();
  Tableau<int> ordreDdl(n);
  // With positions only, the layout already is the computation order, so the table is the
  // identity.
  if (!epaisseur_nodale)
    for (int c = 1; c <= n; c++) ordreDdl(c) = c;
  else {
    // Example with nbne = 3 and nbneAs = 6: entries 1 to 3 are 1, 2, 3 and entry 4 is 5, skipping
    // the EPAIS at 4. The outer nodes follow with 13 to 21, and entries 19 to 21 are the
    // thicknesses at 4, 8 and 12.
    int c = 0;
    for (int i = 1; i <= nbne; i++)
      for (int k = 1; k <= 3; k++) ordreDdl(++c) = 4 * (i - 1) + k;
    for (int i = nbne + 1; i <= nbneAs; i++)
      for (int k = 1; k <= 3; k++) ordreDdl(++c) = 4 * nbne + 3 * (i - nbne - 1) + k;
    for (int i = 1; i <= nbne; i++) ordreDdl(++c) = 4 * i;
  }
  // 4. stress dof of the own nodes
  const int nbCompTens = ParaGlob::NbCompTens();
  DdlElement tab_ddl_sig(nbne, nbCompTens);
  for (int j = 1; j <= nbne; j++) {
    // Three components are the plane case, where the third is SIG12 and is named explicitly. The
    // other case depends on the order of the stress enumerators from SIG11 on.
    if (nbCompTens == 3) {
      tab_ddl_sig.Change_Enum(j, 1, SIG11);
      tab_ddl_sig.Change_Enum(j, 2, SIG22);
      tab_ddl_sig.Change_Enum(j, 3, SIG12);
    }
    else
      for (int l = 1; l <= nbCompTens; l++) tab_ddl_sig.Change_Enum(j, l, Enum_ddl(SIG11 + l - 1));
  }
  DdlElement tab_Sig1(nbne, DdlNoeudElement(SIG11));
  // 5. the other segments
  GeomSeg segEpaisEr(nb.nbieEr, 2, PTI_GAUSS);
  // The error and mass segments use Gauss points for any count. With 3 points they therefore do
  // not coincide with the stiffness points, which are then Gauss-Lobatto.
  GeomSeg segEpaisMas(nb.nbieMas, 2, PTI_GAUSS);
  GeomSeg segArete(nb.nbiA, nb.nbneA, PTI_GAUSS);
  // 6. the kind's metric
  Tableau<Enum_variable_metrique> tab = Variables_de_base_sfe();
  // The 3 or 2 given here must stay in step with the dimension Init gives the point states.
  Met_Sfe1 met_sfe(tab_ddl, epaisseur_nodale ? 3 : 2, tab, id_interpol, nbne);
  // 7. the plain own triangle
  DdlElement tab_ddl_facette(nbne, 3);
  for (int j = 1; j <= nbne; j++)
    for (int k = 1; k <= 3; k++) tab_ddl_facette.Change_Enum(j, k, Enum_ddl(X1 + k - 1));
  // This metric sees the own triangle alone, with positions only and two base vectors, even when
  // the thickness is nodal.
  Met_abstraite met_facette(3, 2, tab_ddl_facette, tab, nbne);
  // 8. recovery and result storage
  Tableau<Vecteur*> resErr(nbCompTens);
  for (int i = 1; i <= nbCompTens; i++) resErr(i) = new Vecteur(nbne);
  Mat_pleine raidErr(nbne, nbne, 0.);
  Vecteur residu(n);
  Mat_pleine raideur(n, n, 0.);
  Mat_pleine matrice_masse(1, n, 0.);
  // 9. load storage
  Tableau<Vecteur*> res_extN(nbne, new Vecteur(3));
  // The new expression is evaluated once and its pointer copied into every entry, so writing
  // through one entry changes them all. The destructor of the record counts on this and deletes
  // only entry 1.
  Tableau<Mat_pleine*> raid_extN(nbne, new Mat_pleine(3, 3, 0.));
  // an edge or the face in the layout of its boundary element: EPAIS after X1..X3 on each
  // node when the thickness is nodal
  const int nA = (epaisseur_nodale ? 4 : 3) * nb.nbneA;
  // For an edge of 2 nodes, nA is 6 with a thickness record and 8 with nodal thickness.
  Tableau<Vecteur*> res_extA(3, new Vecteur(nA));
  Tableau<Mat_pleine*> raid_extA(3, new Mat_pleine(nA, nA, 0.));
  // The face has the own nodes only: 3 of them give 9, or 12 with nodal thickness.
  const int nS = 3 * nbne + (epaisseur_nodale ? nbne : 0);
  Tableau<Vecteur*> res_extS(1, new Vecteur(nS));
  Tableau<Mat_pleine*> raid_extS(1, new Mat_pleine(nS, nS, 0.));
  // 10. edge-condition defaults
  Tableau<EnuTypeCL> tabTypeCL_defaut(3, RIEN_TYPE_CL);
  Tableau<Coordonnee3> vplan_defaut(3, Coordonnee3());
  // 11. the record
  return new DonnComSfe(facette, segEpais, tab_ddl, tab_ddl_facette, ordreDdl, met_sfe, met_facette, tabTypeCL_defaut,
                        vplan_defaut, facetteS, segArete, tab_ddl_sig, tab_Sig1, resErr, raidErr, facetteEr,
                        segEpaisEr, residu, raideur, res_extN, raid_extN, res_extA, raid_extA, res_extS, raid_extS,
                        matrice_masse, facetteMas, segEpaisMas, nb.nbis, nb.nbie);
}

// ---------------------------------------------------------------------------------------
// Degrees of freedom of the nodes
// ---------------------------------------------------------------------------------------

void SfeMembT::ConstTabDdl()
{
  // positions the nodes lack, all free (those they have keep their values)
  Ajoute_positions(ParaGlob::Dimension());
  // Nothing to add when a thickness record exists. A null nombre marks an element without its
  // kind's counts, for which the own nodes cannot be told apart.
  if (donnee_specif.epais != nullptr || nombre == nullptr) return;
  // Stops at the own nodes, since outer nodes carry no thickness for this element; the second
  // bound covers a node table not yet sized.
  for (int i = 1; i <= nombre->nbne && i <= tab_noeud.Taille(); i++) {
    Noeud* noe = tab_noeud(i);
    if (noe == nullptr) continue;
    // Neighbouring elements share nodes, so EPAIS may already be there: it is then put in service
    // instead of being added twice.
    if (noe->Existe_ici(EPAIS))
      noe->Met_en_service(EPAIS);
    else {
      // A new thickness starts at 0 and free, so a real value has to be given before any
      // computation divides by it or integrates over it.
      Ddl d(EPAIS, 0.0, LIBRE);
      noe->PlusDdl(d);
    }
  }
}

// Releases the working tensors after the base part; the kind's shared storage is left alone
// because other elements still use it.
void SfeMembT::Libere()
{
  Element::Libere();
  LibereTenseur();
}
