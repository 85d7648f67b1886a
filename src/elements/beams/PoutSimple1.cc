/*
 * Implements a beam for dimension 2, with a rectangular section and integration points along the
 * axis and across the thickness. The first element built creates a shared record holding the
 * geometry, metric, work tensors, and the mass and buckling matrices; later elements point into it
 * but keep their own residual, stiffness and integration points. A computation declares the metric
 * quantities it needs, resets its targets, fills the weights with width and thickness, then runs a
 * loop of PiPoCo. Nodes, a law, a width and a thickness must be set before that. Because the
 * record, the weight vectors and the declaration flags are static, elements must be computed one
 * after another.
 */
#include "elements/beams/PoutSimple1.h"

#include <iostream>
#include <sstream>

#include "boundary/FrontSegment.h"
#include "blocks/Bloc.h"
#include "containers/Tableau_liste.h"
#include "enums/Enum_categorie_loi_comp.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "frame/Verif.h"
#include "kinematics/DeformationP2D.h"
#include "laws/framework/LoiAbstraiteGeneral.h"
#include "nodes/Ddl.h"
#include "nodes/Noeud.h"
#include "tensors/ordre2/NevezTenseur.h"
#include "tensors/ordre2/Tenseur.h"
#include "tensors/ordre2/TenseurBB.h"
#include "tensors/ordre2/TenseurHH.h"

// Null until an element is first built in dimension 2.
PoutSimple1::DonnCommunPS1* PoutSimple1::doCoPS1 = nullptr;
// This flag and the next three record that a family of metric quantities has been declared. They
// are static because the metric is shared: one declaration serves each element of this type.
int PoutSimple1::CalculResidu_t_PoutSimple1_met_abstraite = 0;
int PoutSimple1::CalculResidu_tdt_PoutSimple1_met_abstraite = 0;
int PoutSimple1::Calcul_implicit_PoutSimple1_met_abstraite = 0;
int PoutSimple1::CalDynamique = 0;
// Zero until a first output of results has been made; AfficheVarDual uses it to tell the first
// output from the later ones.
int PoutSimple1::Calcul_VarDualSort = 0;
bool PoutSimple1::d2_epsBB_calcule = false;
// The registry receives the address of this object, so it has to be static.
PoutSimple1::ConstrucElementPoutSimple1 PoutSimple1::construcElementPoutSimple1;

Tableau<Vecteur>& PoutSimple1::tabD2phi()
{
  // Filled by Def_DonnCommunPS1, which must run before a DeformationP2D is given this table.
  static Tableau<Vecteur> t;
  return t;
}

namespace {

// Work weight vectors of the loops (one computation at a time).
Vecteur& Poids_travail(int i)
{
  // Slots 0 and 1 hold the axis and thickness weights, which are in use together; slot 2 is for
  // the mass. Contents do not survive from one element to the next, so each computation refills
  // them.
  static Vecteur p[3];
  return p[i];
}

}  // namespace

// ---------------------------------------------------------------------------- shared record

PoutSimple1::DonnCommunPS1::DonnCommunPS1(GeomSeg& seg, GeomSeg& segEpai, DdlElement& tab, Met_Pout2D& met_,
                                          Mat_pleine& matGeom_, Mat_pleine& matInit_, int nbi, DdlElement& tabSig,
                                          Tableau<Vecteur>& resEr, Mat_pleine& raidEr, Mat_pleine& masse)
  : segment(seg), segmentEpai(segEpai), tab_ddl(tab), met(met_), matGeom(matGeom_), matInit(matInit_),
    d2_epsBB(nbi), tab_ddlSig(tabSig), resErr(resEr), raidErr(raidEr), matrice_masse(masse)
{
  const int nddl = tab_ddl.NbDdl();
  for (int ni = 1; ni <= nbi; ni++)
  {
    // Each point gets a full nddl by nddl table of separate tensors. With 3 nodes in dimension 2,
    // nddl would be 6 and each point would own 36 of them.
    d2_epsBB(ni).Change_taille(nddl, nddl);
    for (int i = 1; i <= nddl; i++)
      for (int j = 1; j <= nddl; j++) d2_epsBB(ni)(i, j) = NevezTenseurBB(1, 0.);
  }
}

// The record owns its tensors through raw pointers. The second variations come from the
// constructor, while d_epsBB and d_sigHH are filled later by Def_DonnCommunPS1; both groups are
// freed here.
PoutSimple1::DonnCommunPS1::~DonnCommunPS1()
{
  for (int ni = 1; ni <= d2_epsBB.Taille(); ni++)
    for (int i = 1; i <= d2_epsBB(ni).Taille1(); i++)
      for (int j = 1; j <= d2_epsBB(ni).Taille2(); j++) delete d2_epsBB(ni)(i, j);
  for (int i = 1; i <= d_epsBB.Taille(); i++) delete d_epsBB(i);
  for (int i = 1; i <= d_sigHH.Taille(); i++) delete d_sigHH(i);
}

void PoutSimple1::Def_DonnCommunPS1()
{
  const int dim = ParaGlob::Dimension();
  GeomSeg seg(nbintL, nbNoeud, PTI_GAUSS);
  // The thickness has its own two-node segment, independent of the number of nodes on the axis.
  GeomSeg segEpai(nbintH, 2, PTI_GAUSS);
  DdlElement tab(nbNoeud, dim);
  // Relies on the position identifiers following one another: i = 1 gives X1 and i = 2 gives the
  // one after it.
  for (int j = 1; j <= nbNoeud; j++)
    for (int i = 1; i <= dim; i++) tab.Change_Enum(j, i, Enum_ddl(X1 + i - 1));
  DdlElement tabSig(nbNoeud, DdlNoeudElement(SIG11));
  const Tableau<Enum_variable_metrique> vars =
      Liste({iM0, iMt, iMtdt, igiB_0, igiB_t, igiB_tdt, igiH_0, igiH_t, igiH_tdt, igijBB_0, igijBB_t, igijBB_tdt,
             igijHH_0, igijHH_t, igijHH_tdt, id_gijBB_tdt, id_giH_tdt, id_gijHH_tdt, idMtdt, id_jacobien_tdt,
             id2_gijBB_tdt, igradVBB_tdt, iVtdt, idVtdt});
  Met_Pout2D met(dim, 1, tab, vars, nbNoeud);
  const int nddl = tab.NbDdl();
  Mat_pleine matGeom(nddl, nddl), matInit(nddl, nddl);
  Tableau<Vecteur> resEr(nbNoeud, Vecteur(1));
  Mat_pleine raidEr(nbNoeud, nbNoeud);
  // Starts with a single row; CalculMatriceMasse enlarges it when a consistent mass is requested.
  Mat_pleine masse(1, nddl);
  doCoPS1 = new DonnCommunPS1(seg, segEpai, tab, met, matGeom, matInit, nbintL * nbintH, tabSig, resEr, raidEr,
                              masse);
  Tableau<TenseurBB*>& deps = doCoPS1->d_epsBB;
  Tableau<TenseurHH*>& dsig = doCoPS1->d_sigHH;
  deps.Change_taille(nddl);
  dsig.Change_taille(nddl);
  // One strain and one stress variation per degree of freedom, not per point: the loops overwrite
  // them at each integration point.
  for (int i = 1; i <= nddl; i++)
  {
    deps(i) = NevezTenseurBB(1, 0.);
    dsig(i) = NevezTenseurHH(1, 0.);
  }
  // second derivatives of the axis shape functions, row 1 of the segment's matrices
  Tableau<Vecteur>& d2 = tabD2phi();
  // Read from the segment held by the record, so the record must already exist.
  const Tableau<Mat_pleine>& D2 = doCoPS1->segment.taD2phi();
  d2.Change_taille(nbintL);
  for (int i = 1; i <= nbintL; i++)
  {
    d2(i).Change_taille(nbNoeud);
    for (int r = 1; r <= nbNoeud; r++) d2(i)(r) = D2(i)(1, r);
  }
}

// ---------------------------------------------------------------------------- construction

PoutSimple1::PoutSimple1() : PiPoCo(0, -3)
{
  // In another dimension nothing is built, and the message appears only at a print level above 6.
  if (ParaGlob::Dimension() == 2)
  {
    // The base constructor used here takes neither interpolation nor geometry, so both are set
    // before Construit.
    id_interpol = CUBIQUE;
    id_geom = PS1;
    Construit(nullptr);
  }
  else if (ParaGlob::NiveauImpression() > 6)
    std::cout << "\n attention !!, l'element PoutSimple1 n'est pas utilisable car \nseul la dimension 2 "
                 "est acceptable pour cet element \n";
}

PoutSimple1::PoutSimple1(int num_maill, int num_id) : PiPoCo(num_maill, num_id, CUBIQUE, PS1)
{
  Construit(nullptr);
}

PoutSimple1::PoutSimple1(double epaiss, double largeur, int num_maill, int num_id)
  : PiPoCo(num_maill, num_id, CUBIQUE, PS1), donnee_specif(epaiss, largeur)
{
  // donnee_specif is initialised before this body runs, so Construit can already place the
  // thickness points.
  Construit(nullptr);
}

PoutSimple1::PoutSimple1(double epaiss, double largeur, int num_maill, int num_id, const Tableau<Noeud*>& tab)
  : PiPoCo(num_maill, num_id, tab, CUBIQUE, PS1), donnee_specif(epaiss, largeur)
{
  Construit(&tab);
  // Adds the position unknowns to the nodes, which is possible here because the nodes are given.
  // The constructors without a node table leave this to the reading methods.
  if (ParaGlob::Dimension() == 2) ConstTabDdl();
}

void PoutSimple1::Construit(const Tableau<Noeud*>* tab)
{
  if (ParaGlob::Dimension() != 2)
  {
    if (ParaGlob::NiveauImpression() > 6)
      std::cout << "\n attention !!, l''''element PoutSimple1 n''' est pas utilisable car \nseul la dimension 2 "
                   "est acceptable pour cet élément \n";
    // Leaves before the record, the metric or a strain computer is set up.
    return;
  }
  if (tab != nullptr)
    KV_VERIF(tab->Taille() == nbNoeud,
             "\n erreur de dimensionnement du tableau de noeud \n"
                 << " PoutSimple1::PoutSimple1 (double sect,int num_id,const Tableau<Noeud *>& tab)\n");
  const int nbi = nbintL * nbintH;
  // Without nodes, the table gets its final size with null entries, to be filled when the nodes
  // are read.
  if (tab == nullptr) tab_noeud.Change_taille(nbNoeud, nullptr);
  // Must come before the lines below, which take addresses and references inside the record.
  if (doCoPS1 == nullptr) Def_DonnCommunPS1();
  DonnCommunPS1& d = *doCoPS1;
  // The metric and mass matrix belong to the shared record, whereas the residual and stiffness are
  // members of this element and keep their values when another element is computed.
  metrique = &d.met;
  mat_masse = &d.matrice_masse;
  residu = &residu_propre;
  raideur = &raideur_propre;
  // The thickness tables come first, then those of the axis, then the second derivatives that the
  // curvature needs.
  deformation = new DeformationP2D(d.met, tab_noeud, d.segmentEpai.TaDphi(), d.segmentEpai.TaPhi(),
                                   d.segment.TaDphi(), d.segment.TaPhi(), tabD2phi());
  // the mass is carried by the axis: its strain computer walks the axis points
  deformation_masse = new Deformation(d.met, tab_noeud, d.segment.TaDphi(), d.segment.TaPhi(), DEFORMATION_STANDART);
  defSurf.Change_taille(0);
  defArete.Change_taille(d.segment.NbSe(), nullptr);
  // One entry per pair of axis and thickness points, with tensors of dimension 1 because the law
  // is uniaxial.
  Dimensionne_points(lesPtIntegMecaInterne, nbi, 1);
  lesPtIntegMeca = &lesPtIntegMecaInterne;
  // A thickness still at its default value means not yet given; Complete places the points once it
  // is read.
  if (donnee_specif.epaisseur != Element::epaisseur_defaut) Coordonnees_epaisseur();
}

PoutSimple1::PoutSimple1(const PoutSimple1& a)
  : PiPoCo(a), donnee_specif(a.donnee_specif), lesPtIntegMecaInterne(a.lesPtIntegMecaInterne),
    residu_propre(a.residu_propre), raideur_propre(a.raideur_propre)
{
  // The pointers of the base must lead to this object's own members. If they led to those of a,
  // two elements would write to the same results and a's destruction would leave them dangling.
  lesPtIntegMeca = &lesPtIntegMecaInterne;
  if (doCoPS1 != nullptr)
  {
    metrique = &doCoPS1->met;
    mat_masse = &doCoPS1->matrice_masse;
  }
  residu = &residu_propre;
  raideur = &raideur_propre;
}

PoutSimple1::~PoutSimple1()
{
  // Same condition as in Construit: in another dimension no tensors were set up.
  if (ParaGlob::Dimension() == 2) LibereTenseur();
}

void PoutSimple1::Coordonnees_epaisseur()
{
  // Nothing to place when construction was refused because of the dimension.
  if (doCoPS1 == nullptr || deformation == nullptr) return;
  Tableau<double> z(nbintH);
  // Maps the reference abscissa from [-1, 1] to a height measured from the axis. With a thickness
  // of 0.02, KSI = 0.5 gives z = 0.5 * 0.5 * 0.02 = 0.005.
  for (int h = 1; h <= nbintH; h++) z(h) = doCoPS1->segmentEpai.KSI(h) * 0.5 * donnee_specif.epaisseur;
  static_cast<DeformationPP*>(deformation)->Coordonnees_epaisseur(z);
}

// ---------------------------------------------------------------------------- registration

void PoutSimple1::ConstrucElementPoutSimple1::Enregistre()
{
  Element::Enregistre_type(Element::NouvelleTypeElement(PS1, CUBIQUE, MECA_SOLIDE_DEFORMABLE, this, ""),
                           "PoutSimple1");
}

// The same test as in Construit, so the type is offered only where it can be built.
bool PoutSimple1::ConstrucElementPoutSimple1::Element_possible() { return ParaGlob::Dimension() == 2; }

void Enregistre_poutres() { PoutSimple1::construcElementPoutSimple1.Enregistre(); }

// ---------------------------------------------------------------------------- nodes, data, law

void PoutSimple1::ConstTabDdl() { Ajoute_positions(ParaGlob::Dimension()); }

void PoutSimple1::LectureDonneesParticulieres(UtilLecture* entreePrinc, Tableau<Noeud*>* tabMaillageNoeud)
{
  // The nodes must be read first, since ConstTabDdl adds unknowns to them.
  Lecture_noeuds(entreePrinc, tabMaillageNoeud, nbNoeud, "PoutSimple1");
  ConstTabDdl();
}

Element* PoutSimple1::Complete(BlocGen& bloc, LesFonctions_nD* lesFonctionsnD)
{
  // Width and thickness are handled here; other keywords go to the base. A missing second name, or
  // "_", means that the value is given directly as a number.
  if (bloc.Nom(1) == "largeurs" || bloc.Nom(1) == "epaisseurs")
  {
    // a function of the position, taken once at the centre of the beam on its initial shape
    const bool par_fonction = bloc.DimNom() >= 2 && bloc.Nom(2) != "_";
    const double v = par_fonction ? Donnee_par_fonction(bloc.Nom(1) == "largeurs" ? "la largeur" : "l'epaisseur",
                                                        bloc.Nom(2), lesFonctionsnD, Nombre_noeud())
                                  : bloc.Val(1);
    if (bloc.Nom(1) == "largeurs")
      donnee_specif.largeur = v;
    else
    {
      donnee_specif.epaisseur = v;
      // The strain computer holds the heights of the thickness points, so they must follow a new
      // thickness. The width needs no such step: it enters only through weights that are
      // recomputed at each computation.
      Coordonnees_epaisseur();
    }
    return this;
  }
  return Complete_ElemMeca(bloc, lesFonctionsnD);
}

void PoutSimple1::DefLoi(LoiAbstraiteGeneral* loi)
{
  // Comes first because the next check already calls a method of loi.
  Verifie_loi(loi);
  KV_VERIF(loi->Dimension_loi() == 1 || loi->Dimension_loi() == 4,
           "\n Erreur, la loi de comportement a utiliser avec des PoutSimple1s"
               << " doit etre de type 1D, \n ici est de type = " << loi->Dimension_loi() << " !!! " << std::endl);
  // The law gets one record per integration point, numbered as in the loops of PiPoCo.
  Associe_loi(loi, nbintL * nbintH, lesPtIntegMecaInterne);
}

int PoutSimple1::TestComplet()
{
  int res = ElemMeca::TestComplet();
  // The default values serve as "not given" markers. The tests go on after a failure, so that one
  // run prints each missing item.
  if (donnee_specif.epaisseur == Element::epaisseur_defaut || donnee_specif.largeur == Element::largeur_defaut)
  {
    std::cout << "\n l'epaisseur ou la largeur de la PoutSimple1 ne sont pas defini  \n";
    res = 0;
  }
  if (tab_noeud.Taille() == 0 || tab_noeud(1) == nullptr)
  {
    std::cout << "\n les noeuds de la PoutSimple1 ne sont pas defini  \n";
    res = 0;
  }
  else
  {
    const int dim = ParaGlob::Dimension();
    bool manque = false;
    // Each node must carry a position unknown for each dimension. The null test stands first in
    // the condition so that an empty slot counts as missing and is not dereferenced.
    for (int j = 1; j <= tab_noeud.Taille(); j++)
      for (int i = 1; i <= dim; i++)
        if (tab_noeud(j) == nullptr || !tab_noeud(j)->Existe_ici(Enum_ddl(X1 + i - 1))) manque = true;
    if (manque)
    {
      std::cout << "\n les ddls X1,X2 etc des noeuds de la PoutSimple1 ne sont pas defini  \n"
                << " \n utilisez PoutSimple1::ConstTabDdl() pour completer ";
      res = 0;
    }
  }
  return res;
}

void PoutSimple1::Libere()
{
  Element::Libere();
  LibereTenseur();
}

void PoutSimple1::Info_com_Element(UtilLecture* entreePrinc, std::string& nom, Tableau<Noeud*>* tabMaillageNoeud)
{
  Info_com_El(nbNoeud, entreePrinc, nom, tabMaillageNoeud);
}

void PoutSimple1::Point_physique(const Coordonnee&, Coordonnee&, Enum_dure)
{
  std::cout << "\n methode non implantee pour l'instant !"
            << "\n Coordonnee & PoutSimple1::Point_physique(...";
  Sortie(1);
}

void PoutSimple1::Point_physique(const Coordonnee&, Tableau<Coordonnee>&)
{
  std::cout << "\n methode non implantee pour l'instant !"
            << "\n void PoutSimple1::Point_physique(...";
  Sortie(1);
}

ElFrontiere* PoutSimple1::new_frontiere_lin(int, Tableau<Noeud*>& tab, DdlElement& ddelem)
{
  // The edge number is ignored because PiPoCo accepts edge 1 only.
  return new FrontSegQuad(tab, ddelem);
}

// ---------------------------------------------------------------------------- computations

void PoutSimple1::Poids(Vecteur& poidsS, Vecteur& poidsH)
{
  const Vecteur& wL = doCoPS1->segment.TaWi();
  const Vecteur& wH = doCoPS1->segmentEpai.TaWi();
  if (poidsS.Taille() != nbintL) poidsS.Change_taille(nbintL);
  if (poidsH.Taille() != nbintH) poidsH.Change_taille(nbintH);
  // The width is folded into the axis weights and the half-thickness into the others, so the
  // Jacobian has only the axis length left to account for.
  for (int i = 1; i <= nbintL; i++) poidsS(i) = wL(i) * donnee_specif.largeur;
  // The factor 0.5 takes the reference interval of length 2 to the real thickness. With two Gauss
  // points of weight 1 and a thickness of 0.02, each gets 0.01 and the sum is 0.02.
  for (int i = 1; i <= nbintH; i++) poidsH(i) = wH(i) * 0.5 * donnee_specif.epaisseur;
}

void PoutSimple1::Declare_implicite()
{
  // The implicit and the buckling computations both come through here; whichever is first makes
  // the declaration.
  if (Calcul_implicit_PoutSimple1_met_abstraite != 0) return;
  Tableau<Enum_variable_metrique> tab =
      Liste({igiB_0, igiB_t, igiB_tdt, igijBB_0, igijBB_t, igijBB_tdt, igijHH_tdt, id_giB_tdt, id_gijBB_tdt,
             igiH_tdt, id_giH_tdt, id_gijHH_tdt, id_jacobien_tdt, id2_gijBB_tdt, igradVBB_tdt});
  doCoPS1->met.PlusInitVariables(tab);
  Calcul_implicit_PoutSimple1_met_abstraite = 1;
}

void PoutSimple1::Declare_residu_t()
{
  if (CalculResidu_t_PoutSimple1_met_abstraite != 0) return;
  // the mid-line drivers also vary the dual base
  Tableau<Enum_variable_metrique> tab = Liste({igiB_0, igiB_t, igijBB_0, igijBB_t, igijHH_t, id_giB_t, id_gijBB_t,
                                               igradVBB_t, igiH_t, id_giH_t, id_gijHH_t});
  // Adds to the quantities the shared metric already has, so the order in which the kinds of
  // computation first occur does not matter.
  doCoPS1->met.PlusInitVariables(tab);
  CalculResidu_t_PoutSimple1_met_abstraite = 1;
}

Vecteur* PoutSimple1::CalculResidu(bool atdt, const ParaAlgoControle& pa)
{
  DonnCommunPS1& d = *doCoPS1;
  // The states at t and at t+dt have separate flags, because each needs its own list of
  // quantities.
  if (atdt && CalculResidu_tdt_PoutSimple1_met_abstraite == 0)
  {
    // the mid-line drivers also vary the dual base
    Tableau<Enum_variable_metrique> tab = Liste({igiB_0, igiB_t, igiB_tdt, igijBB_0, igijBB_t, igijBB_tdt,
                                                 igijHH_tdt, id_giB_tdt, id_gijBB_tdt, igradVBB_tdt, igiH_tdt,
                                                 id_giH_tdt, id_gijHH_tdt});
    d.met.PlusInitVariables(tab);
    CalculResidu_tdt_PoutSimple1_met_abstraite = 1;
  }
  else if (!atdt)
    Declare_residu_t();
  const int nddl = d.tab_ddl.NbDdl();
  if (residu_propre.Taille() != nddl)
    residu_propre.Change_taille(nddl);
  // Needed at each call, because the loop subtracts its contributions from what is already there.
  residu_propre.Zero();
  Vecteur& poidsS = Poids_travail(0);
  Vecteur& poidsH = Poids_travail(1);
  // Recomputed for each call, since the previous element may have had another width or thickness.
  Poids(poidsS, poidsH);
  Cal_explicitPiPoCo(d.tab_ddl, d_epsBB(), nbintL, poidsS, nbintH, poidsH, pa, atdt);
  return residu;
}

Element::ResRaid PoutSimple1::Calcul_implicit(const ParaAlgoControle& pa)
{
  DonnCommunPS1& d = *doCoPS1;
  Declare_implicite();
  const int nddl = d.tab_ddl.NbDdl();
  if (residu_propre.Taille() != nddl) residu_propre.Change_taille(nddl);
  residu_propre.Zero();
  // The matrix is allocated when its size is wrong, normally at the first call, and otherwise just
  // reset to zero, as the loop adds to it.
  if (raideur_propre.Nb_ligne() != nddl || raideur_propre.Nb_colonne() != nddl)
    raideur_propre.Initialise(nddl, nddl, 0.);
  else
    raideur_propre.Initialise(0.);
  Vecteur& poidsS = Poids_travail(0);
  Vecteur& poidsH = Poids_travail(1);
  Poids(poidsS, poidsH);
  // the second strain variations depend on the element's current shape (the curvature):
  // they are computed at every call
  Cal_implicitPiPoCo(d.tab_ddl, d_epsBB(), d.d2_epsBB, d_sigHH(), nbintL, poidsS, nbintH, poidsH, pa, true);
  d2_epsBB_calcule = true;
  // The result holds pointers to this element's own residual and stiffness. They stay the
  // element's property, and its next computation overwrites them.
  ResRaid el;
  el.res = residu;
  el.raid = raideur;
  return el;
}

ElemMeca::MatGeomInit PoutSimple1::MatricesGeometrique_Et_Initiale(const ParaAlgoControle& pa)
{
  DonnCommunPS1& d = *doCoPS1;
  Declare_implicite();
  // Both matrices are in the shared record and still hold the result of the last element treated.
  d.matGeom.Initialise(0.);
  d.matInit.Initialise(0.);
  Vecteur& poidsS = Poids_travail(0);
  Vecteur& poidsH = Poids_travail(1);
  Poids(poidsS, poidsH);
  Cal_matGeom_InitPiPoCo(d.matGeom, d.matInit, d.tab_ddl, d_epsBB(), d.d2_epsBB, d_sigHH(), nbintL, poidsS, nbintH,
                         poidsH, pa, true);
  // The caller must use these matrices before another element's buckling computation, which would
  // overwrite them.
  return MatGeomInit(&d.matGeom, &d.matInit);
}

Mat_pleine* PoutSimple1::CalculMatriceMasse(Enum_calcul_masse type_calcul_masse)
{
  DonnCommunPS1& d = *doCoPS1;
  if (CalDynamique == 0)
  {
    Tableau<Enum_variable_metrique> tab = Liste({igiB_0, igiB_tdt, igijBB_0, igijBB_tdt, igradVmoyBB_t});
    d.met.PlusInitVariables(tab);
    CalDynamique = 1;
  }
  // the shared matrix holds one row for the lumped kinds: a consistent mass needs it
  // square, whichever kind came first
  const int nddl = d.tab_ddl.NbDdl();
  if (type_calcul_masse == MASSE_CONSISTANTE && d.matrice_masse.Nb_ligne() != nddl)
    d.matrice_masse.Initialise(nddl, nddl, 0.);
  // Slot 2, so that this computation leaves the weights of the force loops untouched.
  Vecteur& poids = Poids_travail(2);
  const Vecteur& wL = d.segment.TaWi();
  if (poids.Taille() != nbintL) poids.Change_taille(nbintL);
  // The mass is integrated along the axis only, so the whole section goes into the weight. With
  // thickness 0.02, width 0.1 and an axis weight of 1, the result is 0.002.
  for (int i = 1; i <= nbintL; i++) poids(i) = wL(i) * donnee_specif.epaisseur * donnee_specif.largeur;
  Cal_Mat_masse(d.tab_ddl, type_calcul_masse, nbintL, d.segment.TaPhi(), nbNoeud, poids);
  // Shared by the elements of this type: the next mass computation writes into the same matrix.
  return mat_masse;
}

void PoutSimple1::TdtversT() { Points_TdtversT(lesPtIntegMecaInterne, nbintL * nbintH); }

void PoutSimple1::TversTdt() { Points_TversTdt(lesPtIntegMecaInterne, nbintL * nbintH); }

void PoutSimple1::Inactive_ddl_primaire() { Ddl_en_service(doCoPS1->tab_ddl, false); }

void PoutSimple1::Active_ddl_primaire() { Ddl_en_service(doCoPS1->tab_ddl, true); }

// ---------------------------------------------------------------------------- stresses

void PoutSimple1::Plus_ddl_Sigma()
{
  // The stress has a single component, so one free unknown per node, starting at zero, is enough.
  Tableau<Ddl> ta(1);
  ta(1) = Ddl(SIG11, 0.0, LIBRE);
  for (int j = 1; j <= tab_noeud.Taille(); j++) tab_noeud(j)->PlusTabDdl(ta);
}

void PoutSimple1::Inactive_ddl_Sigma()
{
  for (int j = 1; j <= tab_noeud.Taille(); j++) tab_noeud(j)->Met_hors_service(SIG11);
}

void PoutSimple1::Active_ddl_Sigma()
{
  for (int j = 1; j <= tab_noeud.Taille(); j++) tab_noeud(j)->Met_en_service(SIG11);
}

// With a single stress unknown per node, activating the first is the same as activating them all.
void PoutSimple1::Active_premier_ddl_Sigma() { Active_ddl_Sigma(); }

// Both work on the configuration at t: the quantities of the residual at t are declared
// first (the mid-line drivers need more than the element base declares).
void PoutSimple1::LectureContraintes(UtilLecture* entreePrinc)
{
  // Must be read before Declare_residu_t, which sets the flag to 1; in the other order premier
  // would always be false.
  const bool premier = CalculResidu_t_PoutSimple1_met_abstraite == 0;
  Declare_residu_t();
  LectureDesContraintes(premier, entreePrinc, lesPtIntegMecaInterne.TabSigHH_t());
}

void PoutSimple1::ContraintesAbsolues(Tableau<Vecteur>& tabSig)
{
  // Read before the declaration for the same reason as in LectureContraintes.
  const bool premier = CalculResidu_t_PoutSimple1_met_abstraite == 0;
  Declare_residu_t();
  ContraintesEnAbsolues(premier, lesPtIntegMecaInterne.TabSigHH_t(), tabSig);
}

void PoutSimple1::AfficheVarDual(std::ostream& sort, Tableau<std::string>& valeurs_a_imprimer)
{
  sort << "\n******************************************************************";
  sort << "\n Element PoutSimple1 (" << nbNoeud << " noeuds " << nbintL << "*" << nbintH
       << " points d'integration L*H) ";
  sort << "\n******************************************************************";
  // The flags belong to the type, not to this element: they tell which kind of computation has
  // been declared so far. The implicit one takes precedence when a residual was declared too.
  const bool implicite = Calcul_implicit_PoutSimple1_met_abstraite != 0;
  const bool residu_fait =
      CalculResidu_t_PoutSimple1_met_abstraite != 0 || CalculResidu_tdt_PoutSimple1_met_abstraite != 0;
  int cas = 0;
  if (implicite)
    cas = (Calcul_VarDualSort == 0) ? 1 : 11;
  else if (residu_fait)
    cas = (Calcul_VarDualSort == 0) ? 2 : 12;
  // Nothing has been computed yet, so only the heading above is printed.
  if (cas == 0) return;
  VarDualSort(sort, valeurs_a_imprimer, 1, cas);
  // The counter goes from 0 to 1 at the first output and then stays there. After an implicit
  // computation the first call therefore uses case 1 and the following ones case 11; with a
  // residual alone they are 2 and 12.
  if (cas == 1 || cas == 2) Calcul_VarDualSort++;
}

// ---------------------------------------------------------------------------- restart

void PoutSimple1::Ecriture_base_info(std::ostream& sort, int cas)
{
  KV_VERIF(cas == 1 || cas == 2, "\nErreur : valeur incorrecte du type d'écriture !\n"
                                     << "PoutSimple1::Ecriture_base_info(ostream& sort,const int cas)"
                                     << " cas= " << cas << std::endl);
  // The base data go first and the integration points second; Lecture_base_info must read them
  // back in the same order.
  Ecriture_bas_inf(sort, cas);
  lesPtIntegMecaInterne.Ecriture_base_info(sort, cas);
}

void PoutSimple1::Lecture_base_info(std::istream& ent, const Tableau<Noeud*>* tabMaillageNoeud, int cas)
{
  KV_VERIF(cas == 1 || cas == 2, "\nErreur : valeur incorrecte du type de lecture !\n"
                                     << "Lecture_base_info(istream& ent,const Tableau<Noeud "
                                     << " *> * tabMaillageNoeud,const int cas) "
                                     << " cas= " << cas << std::endl);
  Lecture_bas_inf(ent, tabMaillageNoeud, cas);
  // In case 1 the position unknowns are added again, once the base has read its data and before
  // the points are read.
  if (cas == 1) ConstTabDdl();
  lesPtIntegMecaInterne.Lecture_base_info(ent, cas);
}
