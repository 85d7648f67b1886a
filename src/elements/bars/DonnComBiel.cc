/*
 * Builds and frees the record shared by the elements of one bar kind, and resets the kind's
 * first-call flags. The DonneeCommune constructor works from the kind's counts and the space
 * dimension: dof layouts come first, then the metric built on them, then the tensors, residuals
 * and matrices sized by the dof count. UneFois owns the finished record, and its Libere_donnees
 * brings the kind back to its starting state.
 */
#include "elements/bars/DonnComBiel.h"

#include "enums/Enum_type_pt_integ.h"
#include "frame/ParaGlob.h"
#include "kinematics/MetAxisymetrique2D.h"
#include "kinematics/Met_biellette.h"
#include "tensors/ordre2/NevezTenseur.h"
#include "tensors/ordre2/Tenseur.h"

namespace biel {

namespace {

// X1.. per node: dim of them (dim - 1 for an axisymmetric kind).
DdlElement Disposition_positions(int nbne, int nbddl_noeud)
{
  DdlElement tab(nbne, nbddl_noeud);
  // Relies on X1, X2 and X3 being consecutive. An axisymmetric kind in dimension 3 has 2 dof per
  // node and so gets X1 and X2.
  for (int j = 1; j <= nbne; j++)
    for (int i = 1; i <= nbddl_noeud; i++) tab.Change_Enum(j, i, Enum_ddl(X1 + i - 1));
  return tab;
}

// Stress dof per node: SIG11 (1), SIG11 SIG22 SIG12 (3) or the six, in their Enum_ddl order.
DdlElement Disposition_contraintes(int nbne, int nbc)
{
  DdlElement tab(nbne, nbc);
  for (int j = 1; j <= nbne; j++) {
    // The three-component layout is named entry by entry, while the other sizes take consecutive
    // values from SIG11 on.
    if (nbc == 3) {
      tab.Change_Enum(j, 1, SIG11);
      tab.Change_Enum(j, 2, SIG22);
      tab.Change_Enum(j, 3, SIG12);
    }
    else
      for (int l = 1; l <= nbc; l++) tab.Change_Enum(j, l, Enum_ddl(SIG11 + l - 1));
  }
  return tab;
}

// The 24 quantities every bar metric starts with.
Tableau<Enum_variable_metrique> Variables_de_base()
{
  const Enum_variable_metrique v[] = {iM0,          iMt,           iMtdt,        igiB_0,         igiB_t,
                                      igiB_tdt,     igiH_0,        igiH_t,       igiH_tdt,       igijBB_0,
                                      igijBB_t,     igijBB_tdt,    igijHH_0,     igijHH_t,       igijHH_tdt,
                                      id_gijBB_tdt, id_giH_tdt,    id_gijHH_tdt, idMtdt,         id_jacobien_tdt,
                                      id2_gijBB_tdt, igradVBB_tdt, iVtdt,        idVtdt};
  // The size follows the list above, so a quantity added there needs no other change. Tableau
  // counts from 1 and v from 0, hence v[i - 1].
  const int n = static_cast<int>(sizeof(v) / sizeof(v[0]));
  Tableau<Enum_variable_metrique> tab(n);
  for (int i = 1; i <= n; i++) tab(i) = v[i - 1];
  return tab;
}

// Outside the axisymmetric case the count comes from ParaGlob, so the space dimension must be
// settled before a record is built.
int Nb_composantes(bool axi) { return axi ? 6 : ParaGlob::NbCompTens(); }

}  // namespace

DonneeCommune::DonneeCommune(const NombresConstruire& n, int dim, bool axi)
  : segGeom(n.nbPtInteg, n.nbNoeud, PTI_GAUSS),
    tabDdl(Disposition_positions(n.nbNoeud, axi ? dim - 1 : dim)),
    tabDdlSig(Disposition_contraintes(n.nbNoeud, Nb_composantes(axi))),
    tabDdlSig11(n.nbNoeud, DdlNoeudElement(SIG11)),
    resProj(Nb_composantes(axi)),
    raidProj(n.nbNoeud, n.nbNoeud),
    segGeomErr(n.nbPtIntegErr, n.nbNoeud, PTI_GAUSS),
    segGeomMasse(n.nbPtIntegMasse, n.nbNoeud, PTI_GAUSS)
{
  const int nddl = tabDdl.NbDdl();
  if (axi)
    met.reset(new MetAxisymetrique2D(dim, tabDdl, Variables_de_base(), n.nbNoeud));
  else
    met.reset(new Met_biellette(dim, tabDdl, Variables_de_base(), n.nbNoeud));
  matGeom.Initialise(nddl, nddl, 0.);
  matInit.Initialise(nddl, nddl, 0.);
  const int dimt = axi ? 2 : 1;
  d_epsBB.Change_taille(nddl);
  d_sigHH.Change_taille(nddl);
  for (int i = 1; i <= nddl; i++) {
    d_epsBB(i) = NevezTenseurBB(dimt);
    d_sigHH(i) = NevezTenseurHH(dimt);
  }
  // Each point keeps a full square, with (i, j) and (j, i) stored apart: 3 nodes in dimension 3
  // give 9 dof, so 2 points take 2 x 81 = 162 tensors.
  d2_epsBB.Change_taille(n.nbPtInteg);
  for (int ni = 1; ni <= n.nbPtInteg; ni++) {
    Tableau2<TenseurBB*>& t = d2_epsBB(ni);
    t.Change_taille(nddl, nddl);
    for (int i = 1; i <= nddl; i++)
      for (int j = 1; j <= nddl; j++) t(i, j) = NevezTenseurBB(dimt);
  }
  if (axi) {
    segGeomSurf.reset(new GeomSeg(segGeom));
    ptGeom.reset(new GeomPoint());
  }
  for (int k = 1; k <= resProj.Taille(); k++) resProj(k) = new Vecteur(n.nbNoeud);
  residuInterne.Change_taille(nddl);
  raideurInterne.Initialise(nddl, nddl, 0.);
  residusExtNoeud.Change_taille(2);
  raideursExtNoeud.Change_taille(2);
  // Both ends of the bar write to the same vector, so the result for one end must be used before
  // the other is computed.
  residusExtNoeud(1) = residusExtNoeud(2) = new Vecteur(dim);
  raideursExtNoeud(1) = raideursExtNoeud(2) = new Mat_pleine(dim, dim);
  residusExtArete.Change_taille(1);
  raideursExtArete.Change_taille(1);
  residusExtArete(1) = new Vecteur(n.nbNoeudArete * dim);
  raideursExtArete(1) = new Mat_pleine(n.nbNoeudArete * dim, n.nbNoeudArete * dim);
  matMasse.Initialise(1, nddl, 0.);
}

DonneeCommune::~DonneeCommune()
{
  // Raw pointers are freed by hand here; the metric and the axisymmetric segment and point go with
  // their unique_ptr.
  for (int k = 1; k <= resProj.Taille(); k++) delete resProj(k);
  // the second entries of the node tables alias the first
  delete residusExtNoeud(1);
  delete raideursExtNoeud(1);
  delete residusExtArete(1);
  delete raideursExtArete(1);
  for (int i = 1; i <= d_epsBB.Taille(); i++) delete d_epsBB(i);
  for (int i = 1; i <= d_sigHH.Taille(); i++) delete d_sigHH(i);
  for (int ni = 1; ni <= d2_epsBB.Taille(); ni++) {
    Tableau2<TenseurBB*>& t = d2_epsBB(ni);
    for (int i = 1; i <= t.Taille1(); i++)
      for (int j = 1; j <= t.Taille2(); j++) delete t(i, j);
  }
}

UneFois::~UneFois() { Libere_donnees(); }

void UneFois::Libere_donnees()
{
  // Deleting null does nothing, so the destructor can call this again after an earlier release.
  delete ptDoCo;
  ptDoCo = nullptr;
  // The flags must fall with the record: a rebuilt metric starts with the base quantities alone,
  // and a flag left at 1 would keep the load routines from adding theirs.
  premResidu_t = premResidu_tdt = CalimpPrem = dualSortbiel = 0;
  premSMlin_t = premSMlin_tdt = premSMRlin = 0;
  premSMsurf_t = premSMsurf_tdt = premSMRsurf = 0;
  premSMvol_t = premSMvol_tdt = 0;
  premMasse = premPtPhysique = 0;
  nbInstances = 0;
}

}  // namespace biel
