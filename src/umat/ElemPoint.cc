/*
 * Runs a one-node element whose integration points are evaluated on request from an outside code,
 * through a UmatAbaqus record. The elements of a kind share one UneFois, which holds an instance
 * count, first-use flags and the common data: metric, work arrays and the record itself. A request
 * is read into that record by Lecture_genre, evaluated by CalculUmatAbaqus for the point it names,
 * and sent back by Ecriture_Abaqus, so these calls must follow each other before the next record
 * is read. Metric quantities are declared once per kind, when a computation first needs them.
 */
#include "umat/ElemPoint.h"

#include <cmath>
#include <fstream>
#include <iostream>
#include <sstream>

#include "containers/Tableau_liste.h"
#include "enums/Enum_ddl.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "frame/Verif.h"
#include "laws/framework/Loi_comp_abstraite.h"
#include "nodes/Ddl.h"
#include "nodes/Noeud.h"
#include "tensors/ordre2/NevezTenseur.h"
#include "tensors/ordre2/Tenseur.h"
#include "umat/Def_Umat.h"

namespace {

// The 24 metric quantities the point kinds allocate when they build their metric.
Tableau<Enum_variable_metrique> Variables_point()
{
  return Liste({iM0, iMt, iMtdt, igiB_0, igiB_t, igiB_tdt, igiH_0, igiH_t, igiH_tdt, igijBB_0, igijBB_t,
                igijBB_tdt, igijHH_0, igijHH_t, igijHH_tdt, id_gijBB_tdt, id_giH_tdt, id_gijHH_tdt, idMtdt,
                id_jacobien_tdt, id2_gijBB_tdt, igradVBB_tdt, iVtdt, idVtdt});
}

}  // namespace

// State of the kind POINT, shared by its elements; the constructors taking a UneFois let another
// kind bring its own.
ElemPoint::UneFois ElemPoint::unefois_Point;
const ElemPoint::NombresConstruire ElemPoint::nombre_V;
ElemPoint::ConstrucElemPoint ElemPoint::construcElemPoint;

// ---------------------------------------------------------------------------------------
// Shared data of a kind
// ---------------------------------------------------------------------------------------

ElemPoint::DonneeCommune::DonneeCommune(int d, const DdlElement& ddl, const DdlElement& ddlSig,
                                        const Tableau<Enum_variable_metrique>& variables)
  : ddlElem(ddl),
    metPoint(ddl.NbDdl(), d, ddl, variables, 1),
    matriceGeometrique(ddl.NbDdl(), ddl.NbDdl()),
    matriceInitiale(ddl.NbDdl(), ddl.NbDdl()),
    varEpsBB(ddl.NbDdl(), nullptr),
    varSigHH(ddl.NbDdl(), nullptr),
    var2GijBB(1),
    ddlSigma(ddlSig),
    ddlSig11(1, 1),
    vecteursErreur(ddlSig.NbDdl(), nullptr),
    matriceErreur(1, 1),
    residuInterne(ddl.NbDdl()),
    raideurInterne(ddl.NbDdl(), ddl.NbDdl()),
    residusExternes(1, nullptr),
    raideursExternes(1, nullptr),
    matriceMasse(1, ddl.NbDdl()),
    umat(ddl.NbDdl(), d)
{
  // n is the number of position unknowns of the single node, while d is the dimension of the
  // tensors. For n = 3, the loops below create three strain variations, three stress variations
  // and nine second variations.
  const int n = ddl.NbDdl();
  ddlSig11.Change_Enum(1, 1, SIG11);
  for (int i = 1; i <= n; i++)
  {
    varEpsBB(i) = NevezTenseurBB(d);
    varSigHH(i) = NevezTenseurHH(d);
  }
  // The table is sized with null pointers first, then each place gets a tensor of its own, which
  // Libere deletes.
  var2GijBB(1) = Tableau2<TenseurBB*>(n, n, nullptr);
  for (int i = 1; i <= n; i++)
    for (int j = 1; j <= n; j++) var2GijBB(1)(i, j) = NevezTenseurBB(d);
  for (int i = 1; i <= vecteursErreur.Taille(); i++) vecteursErreur(i) = new Vecteur(1);
  residusExternes(1) = new Vecteur(n);
  raideursExternes(1) = new Mat_pleine(n, n);
  // Done last, on the finished record: encours holds addresses inside umat.
  Vise_encours();
}

// Deep copy: the tables of pointers start null and receive new tensors, vectors and matrices.
// Sharing the pointers of the source would make both destructors delete the same objects.
ElemPoint::DonneeCommune::DonneeCommune(const DonneeCommune& a)
  : geomPoint(a.geomPoint),
    ddlElem(a.ddlElem),
    metPoint(a.metPoint),
    matriceGeometrique(a.matriceGeometrique),
    matriceInitiale(a.matriceInitiale),
    varEpsBB(a.varEpsBB.Taille(), nullptr),
    varSigHH(a.varSigHH.Taille(), nullptr),
    var2GijBB(a.var2GijBB.Taille()),
    ddlSigma(a.ddlSigma),
    ddlSig11(a.ddlSig11),
    vecteursErreur(a.vecteursErreur.Taille(), nullptr),
    matriceErreur(a.matriceErreur),
    geomErreur(a.geomErreur),
    residuInterne(a.residuInterne),
    raideurInterne(a.raideurInterne),
    residusExternes(1, nullptr),
    raideursExternes(1, nullptr),
    matriceMasse(a.matriceMasse),
    geomMasse(a.geomMasse),
    umat(a.umat)
{
  // One loop serves both tables, which were built with the same size, one entry per unknown.
  for (int i = 1; i <= varEpsBB.Taille(); i++)
  {
    varEpsBB(i) = NevezTenseurBB(*a.varEpsBB(i));
    varSigHH(i) = NevezTenseurHH(*a.varSigHH(i));
  }
  for (int k = 1; k <= var2GijBB.Taille(); k++)
  {
    const Tableau2<TenseurBB*>& s = a.var2GijBB(k);
    var2GijBB(k) = Tableau2<TenseurBB*>(s.Taille1(), s.Taille2(), nullptr);
    for (int i = 1; i <= s.Taille1(); i++)
      for (int j = 1; j <= s.Taille2(); j++) var2GijBB(k)(i, j) = NevezTenseurBB(*s(i, j));
  }
  for (int i = 1; i <= vecteursErreur.Taille(); i++) vecteursErreur(i) = new Vecteur(*a.vecteursErreur(i));
  residusExternes(1) = new Vecteur(*a.residusExternes(1));
  raideursExternes(1) = new Mat_pleine(*a.raideursExternes(1));
  // The addresses must be taken in the umat of this copy; those of the source would follow another
  // record and dangle once the source is gone.
  Vise_encours();
}

ElemPoint::DonneeCommune::~DonneeCommune() { Libere(); }

// Deletes what the tables own without resetting the pointers, so it may run only once per object.
// Null entries are harmless, since delete ignores them.
void ElemPoint::DonneeCommune::Libere() noexcept
{
  for (int i = 1; i <= varEpsBB.Taille(); i++) delete varEpsBB(i);
  for (int i = 1; i <= varSigHH.Taille(); i++) delete varSigHH(i);
  for (int k = 1; k <= var2GijBB.Taille(); k++)
    for (int i = 1; i <= var2GijBB(k).Taille1(); i++)
      for (int j = 1; j <= var2GijBB(k).Taille2(); j++) delete var2GijBB(k)(i, j);
  for (int i = 1; i <= vecteursErreur.Taille(); i++) delete vecteursErreur(i);
  for (int i = 1; i <= residusExternes.Taille(); i++) delete residusExternes(i);
  for (int i = 1; i <= raideursExternes.Taille(); i++) delete raideursExternes(i);
}

void ElemPoint::DonneeCommune::Vise_encours()
{
  // encours stores addresses, not values, so it follows each record read into umat without being
  // refreshed.
  encours.increment = &umat.nb_increment;
  encours.step = &umat.nb_step;
  encours.element = &umat.nb_elem;
  encours.ptInteg = &umat.nb_pt_integ;
  encours.temps = &umat.temps_tdt;
  encours.deltaT = &umat.delta_t;
  encours.materiau = &umat.nom_materiau;
}

// Frees the common data still present when the shared state itself ends, for instance because the
// prototype kept the count above zero.
ElemPoint::UneFois::~UneFois()
{
  delete doCo;
  doCo = nullptr;
}

// ---------------------------------------------------------------------------------------
// Registration
// ---------------------------------------------------------------------------------------

void ElemPoint::ConstrucElemPoint::Enregistre()
{
  // The registered entry carries this builder, so that an element of this geometry, interpolation
  // and problem can be created through NouvelElement.
  Element::Enregistre_type(Element::NouvelleTypeElement(POINT, CONSTANT, MECA_SOLIDE_DEFORMABLE, this, ""),
                           "ElemPoint");
}

Element* ElemPoint::ConstrucElemPoint::NouvelElement(int num_maillage, int num_elt)
{
  // Dimension -1 stands for the dimension of the program, resolved in Init. The caller receives a
  // new object.
  return new ElemPoint(num_maillage, num_elt, -1);
}

// ---------------------------------------------------------------------------------------
// Construction
// ---------------------------------------------------------------------------------------

ElemPoint::ElemPoint(int d) : ElemMeca(), unefois(&unefois_Point) { Construit(unefois_Point, POINT, d, false); }

ElemPoint::ElemPoint(int num_maillage, int num_elt, int d)
  : ElemMeca(num_maillage, num_elt, CONSTANT, POINT, ""), unefois(&unefois_Point)
{
  Construit(unefois_Point, POINT, d, true);
}

ElemPoint::ElemPoint(UneFois& u, Enum_geom g, int d) : ElemMeca(), unefois(&u) { Construit(u, g, d, false); }

ElemPoint::ElemPoint(UneFois& u, Enum_geom g, int num_maillage, int num_elt, int d)
  : ElemMeca(num_maillage, num_elt, CONSTANT, g, ""), unefois(&u)
{
  Construit(u, g, d, true);
}

// Common part of the constructors. The first object of a kind moves the count from 0 to 1 and
// stops there; the second goes through Init, which creates the common data, and brings the count
// to 2.
void ElemPoint::Construit(UneFois& u, Enum_geom g, int d, bool)
{
  // Set before the early return, so that the prototype also points to its own, still empty, table
  // of points.
  lesPtIntegMeca = &tabPtInteg;
  // the kind's very first object is the program's prototype: it holds nothing
  if (u.nbInstances == 0)
  {
    u.nbInstances = 1;
    return;
  }
  id_interpol = CONSTANT;
  id_geom = g;
  id_problem = MECA_SOLIDE_DEFORMABLE;
  tab_noeud.Change_taille(nombre_V.nbNoeuds);
  Init(d);
  // Counted only after Init has succeeded in giving the element its storage.
  u.nbInstances++;
}

ElemPoint::ElemPoint(const ElemPoint& a)
  : ElemMeca(a), unefois(a.unefois), tabPtInteg(a.tabPtInteg), nbpti(a.nbpti), nbIteration(0)
{
  // The base class copy may carry the address of the table of the source; the pointer must
  // designate the table of this element.
  lesPtIntegMeca = &tabPtInteg;
  // A count of 1 means that the prototype is the only object of the kind, and it has neither
  // metric nor strain computers to copy.
  if (unefois->nbInstances == 1)
  {
    std::cout << "\n **** erreur pour l'element ElemPoint, le constructeur de copie ne doit pas etre utilise"
              << " pour le premier element !! " << std::endl;
    Sortie(1);
  }
  KV_VERIF(unefois->doCo != nullptr, "\n **** erreur pour l'element ElemPoint, copie d'un element sans donnees"
                                         << " communes !! " << std::endl);
  // The copy counts as a full element: its destructor takes one off the count that decides when
  // the common data is freed.
  unefois->nbInstances++;
  // the strain computers, the records and the metric come with the mechanical copy
  Relie_stockage();
}

ElemPoint::~ElemPoint()
{
  LibereTenseur();
  // The count must go down before Destruction, which frees the common data only when it finds
  // zero. With a prototype and two elements the count is 3, and deleting the two elements leaves
  // 1, so the data stays.
  if (unefois->nbInstances > 0) unefois->nbInstances--;
  Destruction();
}

void ElemPoint::Init(int d)
{
  // The value -1 asks for the dimension of the program; another value is taken as given.
  const int dim = d == -1 ? ParaGlob::Dimension() : d;
  tab_noeud.Change_taille(nombre_V.nbNoeuds);
  // The node is not known yet. Null marks its absence, and ConstTabDdl tests for it.
  for (int i = 1; i <= tab_noeud.Taille(); i++) tab_noeud(i) = nullptr;
  // Only the first full element of a kind creates the common data, so its dimension fixes that of
  // the shared tensors and metric; later elements reuse them.
  if (unefois->doCo == nullptr) unefois->doCo = Def_DonneeCommune(dim);
  DonneeCommune& c = *unefois->doCo;
  metrique = &c.metPoint;
  // The three strain computers share one metric and one node table, and differ by the
  // interpolation tables they read: stiffness, error and mass. CalculUmatAbaqus relies on the
  // first being a Def_Umat.
  deformation = new Def_Umat(c.metPoint, tab_noeud, c.geomPoint.TaDphi(), c.geomPoint.TaPhi(), DEFORMATION_STANDART);
  deformation_erreur =
      new Def_Umat(c.metPoint, tab_noeud, c.geomErreur.TaDphi(), c.geomErreur.TaPhi(), DEFORMATION_STANDART);
  deformation_masse =
      new Def_Umat(c.metPoint, tab_noeud, c.geomMasse.TaDphi(), c.geomMasse.TaPhi(), DEFORMATION_STANDART);
  defArete.Change_taille(1);
  defArete(1) = nullptr;
  Dimensionne_points(tabPtInteg, nbpti, dim);
  lesPtIntegMeca = &tabPtInteg;
  // Must come after the creation of the common data, whose arrays it hands over.
  Relie_stockage();
}

ElemPoint::DonneeCommune* ElemPoint::Def_DonneeCommune(int d)
{
  // Two dimensions meet here: D, that of the program, gives the number of positions of the node,
  // while d, that of the tensors, gives the number of stress components.
  const int D = ParaGlob::Dimension();
  DdlElement ddl(1, D);
  // The position unknowns are reached by adding to the number of X1, which requires them to be
  // consecutive in Enum_ddl.
  for (int i = 1; i <= D; i++) ddl.Change_Enum(1, i, Enum_ddl(Id_nom_ddl("X1") + i - 1));
  static const Enum_ddl sig1[] = {SIG11};
  static const Enum_ddl sig2[] = {SIG11, SIG22, SIG12};
  static const Enum_ddl sig3[] = {SIG11, SIG22, SIG33, SIG12, SIG23, SIG13};
  // Dimension 1 takes one stress component, dimension 2 takes three and any other value takes six;
  // the count below must match the chosen list.
  const Enum_ddl* sig = d == 1 ? sig1 : (d == 2 ? sig2 : sig3);
  const int nsig = d == 1 ? 1 : (d == 2 ? 3 : 6);
  DdlElement ddlSig(1, nsig);
  for (int i = 1; i <= nsig; i++) ddlSig.Change_Enum(1, i, sig[i - 1]);
  // The object passes to the caller; Init stores it in the shared state, which then owns it.
  return new DonneeCommune(d, ddl, ddlSig, Variables_point());
}

void ElemPoint::Destruction()
{
  // once the kind has no element left, not even its prototype, the kind starts afresh
  if (unefois->nbInstances != 0 || unefois->doCo == nullptr) return;
  // Reached only with a count of zero, when no element of the kind can still point into this data.
  delete unefois->doCo;
  UneFois& u = *unefois;
  u.doCo = nullptr;
  // The flags describe what the deleted metric had been told to hold. Left at 1, they would make
  // the next metric of the kind miss its declarations.
  u.residuPrem_t = u.residuPrem_tdt = u.CalimpPrem = u.dualSortbiel = u.massePrem = u.pointPhysPrem = 0;
}

void ElemPoint::Relie_stockage()
{
  // The arrays handed over belong to the kind, not to the element, so a result must be used before
  // another element of the kind computes its own.
  DonneeCommune& c = *unefois->doCo;
  Relie_stockage_genre(c.residuInterne, c.raideurInterne, c.matriceMasse, c.residusExternes, c.raideursExternes,
                       c.residusPoints, c.raideursPoints);
}

void ElemPoint::ChangeNombrePtinteg(int nb, int d)
{
  // Resizes the points while keeping the state of those that remain. Going from 1 to 4 keeps point
  // 1 and creates histories for 2 to 4; going from 4 to 2 deletes the histories of 3 and 4.
  const int dim = d == -1 ? ParaGlob::Dimension() : d;
  const int ancien = nbpti;
  // The new table is filled apart, because the old one is still needed for the points carried
  // over.
  LesPtIntegMecaInterne nouveaux(nb, dim);
  for (int i = 1; i <= std::min(ancien, nb); i++) nouveaux(i) = tabPtInteg(i);
  tabPtInteg = nouveaux;
  for (int i = 1; i <= nb; i++)
  {
    // Every point is numbered again, as the added ones do not yet carry the mesh, element and
    // point numbers.
    PtIntegMecaInterne& p = tabPtInteg(i);
    p.Change_Nb_mail(Num_maillage());
    p.Change_Nb_ele(Num_elt());
    p.Change_Nb_pti(i);
  }
  for (int i = nb + 1; i <= ancien; i++)
  {
    // These histories must be deleted before the tables shrink, since their pointers are lost
    // afterwards.
    delete tab_save_loi(i);
    delete tab_save_loi_TP(i);
    delete tab_save_def(i);
  }
  tab_save_loi.Change_taille(nb);
  tab_save_loi_TP.Change_taille(nb);
  tab_save_def.Change_taille(nb);
  tab_energ.Change_taille(nb);
  tab_energ_t.Change_taille(nb);
  // Updated once the tables have their new size; the old count stays in ancien for the loop that
  // follows.
  nbpti = nb;
  for (int i = ancien + 1; i <= nb; i++)
  {
    // Null comes first because the laws are optional here: without a mechanical or thermal law,
    // the matching entry stays null. The strain history is created in every case.
    tab_save_loi(i) = nullptr;
    tab_save_loi_TP(i) = nullptr;
    if (loiComp != nullptr) tab_save_loi(i) = loiComp->New_et_Initialise();
    tab_save_def(i) = deformation->New_et_Initialise();
    if (loiTP != nullptr) tab_save_loi_TP(i) = loiTP->New_et_Initialise();
  }
  lesPtIntegMeca = &tabPtInteg;
}

void ElemPoint::InitialisationUmatAbaqus_interne(int d)
{
  // The point number of the current record serves as the least number of points needed. An element
  // with one point grows to 8 on a record for point 8, and a later record for point 3 changes
  // nothing.
  const int n = unefois->doCo->umat.nb_pt_integ;
  if (n > nbpti) ChangeNombrePtinteg(n, d);
}

ElemPoint::IncreElemPtint& ElemPoint::IncreElemPtint_encours()
{
  // The reference returned points into the common data of the kind POINT alone, and lasts no
  // longer than that data.
  KV_VERIF(unefois_Point.doCo != nullptr, "\n erreur: aucun element POINT n'a ete initialise "
                                              << "\n ElemPoint::IncreElemPtint_encours()");
  return unefois_Point.doCo->encours;
}

bool ElemPoint::Lecture_genre(UneFois& u, const char* genre, bool sans_transfert)
{
  // The record belongs to the kind, so it can be read before an element is chosen, but one full
  // element must already have created the common data.
  KV_VERIF(u.doCo != nullptr, "\n erreur: aucun element " << genre << " n'a ete initialise "
                                  << "\n ElemPoint::Lecture_Abaqus(...");
  return u.doCo->umat.LectureDonneesUmat(sans_transfert, ParaGlob::NiveauImpression());
}

bool ElemPoint::Lecture_Abaqus(bool sans_transfert) { return Lecture_genre(unefois_Point, "POINT", sans_transfert); }

void ElemPoint::Ecriture_Abaqus(bool sans_transfert)
{
  // Sends the shared record as it stands: it must still hold the answer of this element, with no
  // other reading in between.
  unefois->doCo->umat.EcritureDonneesUmat(sans_transfert, ParaGlob::NiveauImpression());
}

// ---------------------------------------------------------------------------------------
// Nodes, law, completeness
// ---------------------------------------------------------------------------------------

void ElemPoint::Associer_noeud(Noeud* noe)
{
  // Attaching a node also gives it the position unknowns that the element needs.
  tab_noeud.Change_taille(1);
  tab_noeud(1) = noe;
  ConstTabDdl();
}

void ElemPoint::ConstTabDdl()
{
  // Without a node there is nothing to equip. The call is then harmless and can be repeated once
  // the node is known.
  if (tab_noeud.Taille() == 0 || tab_noeud(1) == nullptr) return;
  Ajoute_positions(ParaGlob::Dimension());
}

void ElemPoint::LectureDonneesParticulieres(UtilLecture* entreePrinc, Tableau<Noeud*>* tabMaillageNoeud)
{
  tab_noeud.Change_taille(1);
  // With no node table, the method leaves before reading anything, so the stream does not move.
  if (tabMaillageNoeud == nullptr || tabMaillageNoeud->Taille() == 0) return;
  std::istream& flot = *entreePrinc->flot_donnee;
  int nb = 0;
  flot >> nb;
  // A number that cannot be read stops the run before it could be used as an index into the node
  // table.
  if (flot.fail())
  {
    std::cout << "\n erreur de lecture inconnue  ";
    entreePrinc->MessageBuffer("** lecture des données particulières **");
    std::cout << "ElemPoint::LectureDonneesParticulieres";
    Affiche(4);
    Sortie(1);
  }
  // The number read is used directly as the position in the node table of the mesh.
  tab_noeud(1) = (*tabMaillageNoeud)(nb);
  ConstTabDdl();
}

void ElemPoint::DefLoi(LoiAbstraiteGeneral* loi)
{
  // The law is checked before being tied to the points, whose number at this moment sizes the
  // association.
  Verifie_loi(loi);
  Associe_loi(loi, nbpti, tabPtInteg);
}

int ElemPoint::TestComplet() { return ElemMeca::TestComplet(); }

void ElemPoint::Libere()
{
  Element::Libere();
  LibereTenseur();
}

Element* ElemPoint::Complete(BlocGen& bloc, LesFonctions_nD* lesFonctionsnD)
{
  return Complete_ElemMeca(bloc, lesFonctionsnD);
}

void ElemPoint::Info_com_Element(UtilLecture* entreePrinc, std::string& nom, Tableau<Noeud*>* tabMaillageNoeud)
{
  // one node: the element reads one node number back
  Info_com_El(1, entreePrinc, nom, tabMaillageNoeud);
}

// ---------------------------------------------------------------------------------------
// Metric quantities declared at first use
// ---------------------------------------------------------------------------------------

void ElemPoint::Declare_t()
{
  // The flag belongs to the kind, like the metric, so the first element to come here declares the
  // quantities for the others too.
  if (unefois->residuPrem_t != 0) return;
  Tableau<Enum_variable_metrique> tab =
      Liste({igiB_0, igiB_t, igijBB_0, igijBB_t, igijHH_t, id_giB_t, id_gijBB_t, id_gijBB_t, igradVBB_t, iVt});
  unefois->doCo->metPoint.PlusInitVariables(tab);
  unefois->residuPrem_t = 1;
}

void ElemPoint::Declare_impli()
{
  // Besides avoiding a second declaration, this flag tells Cas_sortie that an implicit computation
  // has taken place.
  if (unefois->CalimpPrem != 0) return;
  Tableau<Enum_variable_metrique> tab =
      Liste({igiB_0, igiB_t, igiB_tdt, igijBB_0, igijBB_t, igijBB_tdt, igijHH_tdt, id_giB_tdt, id_gijBB_tdt,
             igiH_tdt, id_giH_tdt, id_gijHH_tdt, id_jacobien_tdt, id2_gijBB_tdt, id_gijBB_t, id_gijBB_tdt, idMtdt,
             igradVBB_tdt, iVtdt, idVtdt});
  unefois->doCo->metPoint.PlusInitVariables(tab);
  unefois->CalimpPrem = 1;
}

// ---------------------------------------------------------------------------------------
// Computations
// ---------------------------------------------------------------------------------------

Vecteur* ElemPoint::CalculResidu(bool atdt, const ParaAlgoControle& pa)
{
  DonneeCommune& c = *unefois->doCo;
  // The end-of-step and start-of-step quantities have separate flags, so a kind used for both
  // declares each list once. CalculUmatAbaqus shares this flag and declares the same list.
  if (atdt && unefois->residuPrem_tdt == 0)
  {
    Tableau<Enum_variable_metrique> tab = Liste({igiB_0, igiB_tdt, igijBB_0, igijBB_tdt, igijHH_tdt, id_giB_tdt,
                                                 id_gijBB_tdt, id_gijBB_t, id_gijBB_tdt, igradVBB_tdt, iVtdt});
    c.metPoint.PlusInitVariables(tab);
    unefois->residuPrem_tdt = 1;
  }
  else if (!atdt)
    Declare_t();
  // The vector is shared storage and still holds the previous result, so it is cleared before the
  // integration.
  residu->Zero();
  Cal_explicit(c.ddlElem, c.varEpsBB, 1, c.geomPoint.TaWi(), pa, atdt);
  return residu;
}

Element::ResRaid ElemPoint::Calcul_implicit(const ParaAlgoControle&)
{
  // No law is evaluated here: residual and stiffness are returned at zero, so the element adds
  // nothing to a system that assembles them. The laws run in CalculUmatAbaqus.
  Declare_impli();
  residu->Zero();
  raideur->Initialise(0.);
  ResRaid el;
  // The result carries pointers to the working arrays, not copies; the caller must not delete
  // them.
  el.res = residu;
  el.raid = raideur;
  return el;
}

Mat_pleine* ElemPoint::CalculMatriceMasse(Enum_calcul_masse type_calcul_masse)
{
  DonneeCommune& c = *unefois->doCo;
  const int n = c.ddlElem.NbDdl();
  // The mass has its own flag, because it needs a mean velocity gradient that the other lists do
  // not declare.
  if (unefois->massePrem == 0)
  {
    Tableau<Enum_variable_metrique> tab = Liste({igiB_0, igiB_tdt, igijBB_0, igijBB_tdt, igradVmoyBB_t});
    c.metPoint.PlusInitVariables(tab);
    unefois->massePrem = 1;
  }
  // The shared matrix starts with one row of n terms. A consistent mass needs n by n, so the first
  // such request resizes it and later ones find it ready.
  if (type_calcul_masse == MASSE_CONSISTANTE && c.matriceMasse.Nb_ligne() != n) c.matriceMasse.Initialise(n, n, 0.);
  Cal_Mat_masse(c.ddlElem, type_calcul_masse, nombre_V.nbPtIntegMasse, c.geomMasse.TaPhi(), nombre_V.nbNoeuds,
                c.geomMasse.TaWi());
  return mat_masse;
}

ElemMeca::MatGeomInit ElemPoint::MatricesGeometrique_Et_Initiale(const ParaAlgoControle& pa)
{
  DonneeCommune& c = *unefois->doCo;
  // Must be read before Declare_impli, which sets the flag; afterwards a first call could no
  // longer be told from the following ones.
  const bool premier = unefois->CalimpPrem == 0;
  Declare_impli();
  // Both matrices belong to the kind and keep the terms of the last element, hence the reset
  // before the computation.
  c.matriceGeometrique.Initialise(0.);
  c.matriceInitiale.Initialise(0.);
  Tableau<Tableau2<TenseurBB*> > var2 = c.var2GijBB;
  Cal_matGeom_Init(c.matriceGeometrique, c.matriceInitiale, c.ddlElem, c.varEpsBB, var2, c.varSigHH, 1,
                   c.geomPoint.TaWi(), pa, premier);
  return MatGeomInit(&c.matriceGeometrique, &c.matriceInitiale);
}

void ElemPoint::CalculUmatAbaqus(ParaAlgoControle& pa)
{
  // Evaluates one point for the record just read. The order matters: quantities declared, request
  // checked, node and strain computer set from the record, then the law called. A failure of the
  // law is answered through pnewdt, a reduction factor for the time step, rather than by stopping
  // the run.
  DonneeCommune& c = *unefois->doCo;
  UmatAbaqus& umat = c.umat;
  if (unefois->residuPrem_tdt == 0)
  {
    Tableau<Enum_variable_metrique> tab = Liste({igiB_0, igiB_tdt, igijBB_0, igijBB_tdt, igijHH_tdt, id_giB_tdt,
                                                 id_gijBB_tdt, id_gijBB_t, id_gijBB_tdt, igradVBB_tdt, iVtdt});
    c.metPoint.PlusInitVariables(tab);
    unefois->residuPrem_tdt = 1;
  }
  const int n = umat.nb_pt_integ;
  // The tables of points are indexed by n just below. InitialisationUmatAbaqus_interne must
  // therefore have enlarged the element beforehand if the record names a point beyond the current
  // count.
  KV_VERIF(n >= 1 && n <= nbpti, "\n erreur: le point d'integration " << n << " de l'element " << Num_elt()
                                     << " n'existe pas, l'element en a " << nbpti
                                     << "\n ElemPoint::CalculUmatAbaqus(..." << std::endl);
  KV_VERIF(loiComp != nullptr, "\n erreur: l'element " << Num_elt() << " n'a pas de loi de comportement"
                                   << "\n ElemPoint::CalculUmatAbaqus(..." << std::endl);
  const int niveau = ParaGlob::NiveauImpression();
  // a request that is not finite is not evaluated: the outside code is asked for a smaller step
  if (!umat.Requete_finie())
  {
    // The return below leaves the node, the point and its histories untouched, so the outside code
    // can repeat the request with half the step.
    umat.pnewdt = 0.5;
    if (niveau > 0)
      std::cout << "\n warning: requete Umat non finie pour l'element " << Num_elt() << " point " << n
                << ", on demande une diminution du pas de temps de 0.5 " << std::endl;
    // Only point 1 advances the counter, so a pass over an element of 8 points counts as one
    // iteration. A refused request counts as well.
    if (n == 1) nbIteration++;
    return;
  }
  Noeud& noe = *tab_noeud(1);
  // The node takes the position of the point being evaluated; with several points, it keeps that
  // of the last request.
  noe.Change_coord2(umat.coordonnee);
  // Temperature is optional on the node. The record gives a start value and an increment, so 20
  // with an increment of 5 stores 20 at t and 25 at the end of the step.
  if (noe.Existe_ici(TEMP))
  {
    noe.Change_val_t(TEMP, umat.temper_t);
    noe.Change_val_tdt(TEMP, umat.temper_t + umat.delta_temper);
  }
  // The cast is unchecked: it holds because Init creates this strain computer as a Def_Umat.
  Def_Umat& def = static_cast<Def_Umat&>(*deformation);
  // The strain computer always works on its single integration point; what distinguishes point n
  // is the saved data attached next and the bases taken from the record.
  def.ChangeNumInteg(1);
  def.Mise_a_jour_data_specif(tab_save_def(n));
  def.Mise_a_jourUmat(umat);
  PtIntegMecaInterne& pt = tabPtInteg(n);
  // Increment numbers up to 1 count as the first computation of the law.
  premier_calcul_loi = umat.nb_increment <= 1;
  // The thermal history is passed only when a thermal law exists; otherwise the law receives null.
  CompThermoPhysiqueAbstraite::SaveResul* saveTP = loiTP != nullptr ? tab_save_loi_TP(n) : nullptr;
  if (niveau > 5) std::cout << "\n ElemPoint::CalculUmatAbaqus(... " << " dilatation= " << dilatation << std::flush;
  try
  {
    loiComp->ComportementUmat(tab_save_loi(n), def, pt, pa, saveTP, loiTP, dilatation != 0, umat,
                              premier_calcul_loi);
  }
  catch (ErrNonConvergence_loiDeComportement&)
  {
    // A law that fails to converge asks for a milder cut than the other failures: two such cuts in
    // a row multiply to one half.
    umat.pnewdt = 0.7071067811865476;
    if (niveau > 0) std::cout << "\n warning: CalculUmatAbaqus: modification du pas de temps -> du parametre pnewt";
  }
  catch (ErrSortieFinale&)
  {
    // The two exit exceptions need handlers of their own ahead of the catch-all, which would
    // otherwise turn a requested stop into a smaller time step.
    throw ErrSortieFinale();
  }
  catch (ErrSortie&)
  {
    throw;  // an error exit is no failure of the law
  }
  catch (...)
  {
    // Any other exception is treated as a failed evaluation. Execution goes on, so the record can
    // still be written back with the halved step.
    umat.pnewdt = 0.5;
    if (niveau > 0)
      std::cout << "\n warning: exception generee par la loi de comportement sous Umat mais dont la prise en compte "
                << " n'est pas prevu !, on demande une diminution du pas de temps de 0.5 ";
    if (niveau > 3) std::cout << "\n ElemPoint::CalculUmatAbaqus(..";
  }
  // Also reached after a failure answered through pnewdt, but not when an exit exception leaves
  // the method.
  if (n == 1) nbIteration++;
}

void ElemPoint::TdtversT()
{
  Points_TdtversT(tabPtInteg, nbpti);
  // Restarts the count for the next step: the first pass over point 1 then brings it from -1 to 0.
  nbIteration = -1;
}

// Goes back to the state at the start of the step for every point; the iteration count is left
// alone.
void ElemPoint::TversTdt() { Points_TversTdt(tabPtInteg, nbpti); }

// ---------------------------------------------------------------------------------------
// Stresses and errors
// ---------------------------------------------------------------------------------------

Element::Er_ResRaid ElemPoint::ContrainteAuNoeud_ResRaid()
{
  DonneeCommune& c = *unefois->doCo;
  // The quantities at t must be in the metric before the stress and error integrals below read it.
  Declare_t();
  SigmaAuNoeud_ResRaid(nombre_V.nbNoeuds, c.geomPoint.TaPhi(), c.geomPoint.TaWi(), c.vecteursErreur, c.matriceErreur,
                       c.geomErreur.TaPhi(), c.geomErreur.TaWi());
  // Vectors and matrix are those of the kind and are only pointed to; the next element to compute
  // them overwrites the values.
  return Er_ResRaid(&c.vecteursErreur, &c.matriceErreur);
}

Element::Er_ResRaid ElemPoint::ErreurAuNoeud_ResRaid()
{
  DonneeCommune& c = *unefois->doCo;
  Declare_t();
  // Only the vectors are computed here; the matrix returned below is the shared one, as it was
  // last left.
  Cal_ErrAuxNoeuds(nombre_V.nbNoeuds, c.geomPoint.TaPhi(), c.geomPoint.TaWi(), c.vecteursErreur);
  return Er_ResRaid(&c.vecteursErreur, &c.matriceErreur);
}

void ElemPoint::ErreurElement(int type, double& errElemRelative, double& numerateur, double& denominateur)
{
  DonneeCommune& c = *unefois->doCo;
  // The three results come back through the reference arguments, and nothing is kept in the common
  // data.
  Declare_t();
  Cal_ErrElem(type, errElemRelative, numerateur, denominateur, nombre_V.nbNoeuds, c.geomPoint.TaPhi(),
              c.geomPoint.TaWi(), c.geomErreur.TaPhi(), c.geomErreur.TaWi());
}

void ElemPoint::LectureContraintes(UtilLecture* entreePrinc)
{
  // Taken before Declare_t sets the flag, so that the reading knows whether the kind is at its
  // first use.
  const bool premier = unefois->residuPrem_t == 0;
  Declare_t();
  LectureDesContraintes(premier, entreePrinc, tabPtInteg.TabSigHH_t());
}

void ElemPoint::ContraintesAbsolues(Tableau<Vecteur>& tabSig)
{
  // the stresses of the points are those of the exchange, in its orthonormal frame: no
  // geometry is interpolated from the node
  Declare_t();
  const int nbcomp = ParaGlob::NbCompTens();
  const Tableau2<int>& ordre = OrdreContrainteR(nbcomp);
  // The tables of the caller are resized only when their size differs, which spares allocations on
  // repeated calls.
  if (tabSig.Taille() != nbpti) tabSig.Change_taille(nbpti);
  for (int p = 1; p <= nbpti; ++p)
  {
    if (tabSig(p).Taille() != nbcomp) tabSig(p).Change_taille(nbcomp);
    const TenseurHH& sig = tabPtInteg(p).SigHH_t_const();
    // The code is negative for some storages; its absolute value is the number of axes.
    const int d = std::abs(sig.Dimension());
    for (int k = 1; k <= nbcomp; ++k)
    {
      const int i = ordre(k, 1), j = ordre(k, 2);
      // The number of components follows the program, the tensor may have fewer axes. A tensor of
      // dimension 1 in a three-dimensional program fills component 11 and gives 0 for the five
      // others.
      tabSig(p)(k) = (i <= d && j <= d) ? sig(i, j) : 0.;
    }
  }
}

void ElemPoint::Plus_ddl_Sigma()
{
  const DdlElement& s = unefois->doCo->ddlSigma;
  Tableau<Ddl> ta(s.NbDdl(1));
  // Each stress unknown is added free, with value 0; the list is that of node 1, the only one of
  // the element.
  for (int l = 1; l <= ta.Taille(); l++) ta(l) = Ddl(s(1, l), 0.0, LIBRE);
  for (int j = 1; j <= tab_noeud.Taille(); j++) tab_noeud(j)->PlusTabDdl(ta);
}

void ElemPoint::Inactive_ddl_Sigma() { Ddl_en_service(unefois->doCo->ddlSigma, false); }

void ElemPoint::Active_ddl_Sigma() { Ddl_en_service(unefois->doCo->ddlSigma, true); }

void ElemPoint::Active_premier_ddl_Sigma()
{
  // Puts SIG11 alone in service, where Active_ddl_Sigma acts on the whole stress list.
  for (int j = 1; j <= tab_noeud.Taille(); j++) tab_noeud(j)->Met_en_service(SIG11);
}

// ---------------------------------------------------------------------------------------
// Geometry of the point
// ---------------------------------------------------------------------------------------

void ElemPoint::Point_physique(const Coordonnee&, Coordonnee& M, Enum_dure temps)
{
  // Declares the three positions in the shared metric even though the answer below comes straight
  // from the node.
  if (unefois->pointPhysPrem == 0)
  {
    Tableau<Enum_variable_metrique> tab = Liste({iM0, iMt, iMtdt});
    unefois->doCo->metPoint.PlusInitVariables(tab);
    unefois->pointPhysPrem = 1;
  }
  // With a single node, the local coordinates play no part: the physical point is the node itself.
  const Noeud& noe = *tab_noeud(1);
  switch (temps)
  {
    case TEMPS_0: M = noe.Coord0(); break;
    case TEMPS_t: M = noe.Coord1(); break;
    // The end position is dereferenced without a test, so the node must already have one. For a
    // time outside the three cases, M keeps its value.
    case TEMPS_tdt: M = *noe.Coord2(); break;
    default: break;
  }
}

void ElemPoint::Point_physique(const Coordonnee& theta, Tableau<Coordonnee>& tabM)
{
  const int n = tabM.Taille();
  // The size of the table selects the times: 1 gives the initial position, 2 adds the one at t, 3
  // adds the end of the step. Any other size leaves the table unchanged.
  if (n < 1 || n > 3)
  {
    Coordonnee M;
    Point_physique(theta, M, TEMPS_0);  // declares the quantities all the same
    return;
  }
  Point_physique(theta, tabM(1), TEMPS_0);
  if (n >= 2) Point_physique(theta, tabM(2), TEMPS_t);
  if (n == 3) Point_physique(theta, tabM(3), TEMPS_tdt);
}

Coordonnee ElemPoint::CoordPtInteg(Enum_dure temps, Enum_ddl, int, bool& erreur)
{
  erreur = false;
  const Noeud& noe = *tab_noeud(1);
  switch (temps)
  {
    case TEMPS_0: return noe.Coord0();
    case TEMPS_t: return noe.Coord1();
    // Here a node without an end position answers with its position at t, so the request cannot
    // fail and erreur stays false.
    default: return noe.ExisteCoord2() ? *noe.Coord2() : noe.Coord1();
  }
}

// ---------------------------------------------------------------------------------------
// Results
// ---------------------------------------------------------------------------------------

int ElemPoint::Cas_sortie()
{
  // Selects the output case from what the kind has computed, implicit first. After an implicit
  // computation the first call returns 1 and later ones 11; after an explicit or Umat one, 2 then
  // 12. Zero means that nothing has been computed.
  int cas = 0;
  if (unefois->CalimpPrem != 0)
    cas = unefois->dualSortbiel == 0 ? 1 : 11;
  else if (unefois->residuPrem_tdt != 0)
    cas = unefois->dualSortbiel == 0 ? 2 : 12;
  // The query changes the shared state: the first output by one element makes later requests of
  // the whole kind use the follow-up cases. Hence a single call per output.
  if (cas == 1 || cas == 2) unefois->dualSortbiel = 1;
  return cas;
}

void ElemPoint::AfficheVarDual(std::ostream& sort, Tableau<std::string>& tab)
{
  sort << "\n******************************************************************"
       << "\n Element point (1 noeud, materiau Umat) "
       << "\n******************************************************************";
  const int cas = Cas_sortie();
  // Before any computation only the banner is printed, whereas the two value requests below stop
  // the run.
  if (cas != 0) VarDualSort(sort, tab, 1, cas);
}

Tableau<double> ElemPoint::Valeur_a_diff_temps(bool absolue, Enum_dure temps, const List_io<Ddl_enum_etendu>& enu,
                                               int iteg)
{
  // Called once and kept, because a second call would already return the follow-up case.
  const int cas = Cas_sortie();
  if (cas == 0)
  {
    std::cout << "\n warning: les grandeurs ne sont pas calculees : il faudrait au moins un pas de calcul"
              << " pour inialiser les conteneurs des tenseurs  resultats ";
    if (ParaGlob::NiveauImpression() > 3)
      std::cout << "\n cas non prevu, unefois->dualSortbiel= " << unefois->dualSortbiel
                << " unefois->CalimpPrem= " << unefois->CalimpPrem << "\n ElemPoint::Valeur_a_diff_temps(Enum_dure enu_t...";
    Sortie(1);
  }
  return Valeur_multi(absolue, temps, enu, iteg, cas);
}

void ElemPoint::ValTensorielle_a_diff_temps(bool absolue, Enum_dure temps, List_io<TypeQuelconque>& enu, int iteg)
{
  // Same selection as for the scalar values, so whichever request comes first consumes the
  // first-output case of the kind.
  const int cas = Cas_sortie();
  if (cas == 0)
  {
    std::cout << "\n warning: les grandeurs ne sont pas calculees : il faudrait au moins un pas de calcul"
              << " pour inialiser les conteneurs des tenseurs  resultats ";
    if (ParaGlob::NiveauImpression() > 3)
      std::cout << "\n cas non prévu, unefois->dualSortbiel= " << unefois->dualSortbiel
                << " unefois->CalimpPrem= " << unefois->CalimpPrem
                << "\n ElemPoint::ValTensorielle_a_diff_temps(Enum_dure enu_t...";
    Sortie(1);
  }
  Valeurs_Tensorielles(absolue, temps, enu, iteg, cas);
}

// ---------------------------------------------------------------------------------------
// Restart record
// ---------------------------------------------------------------------------------------

void ElemPoint::Ecriture_base_info(std::ostream& sort, int cas)
{
  // Checked before the first write, so a wrong case leaves no partial record in the stream.
  if (cas != 1 && cas != 2)
  {
    std::cout << "\nErreur : valeur incorrecte du type d'écriture !\n"
              << "ElemPoint::Ecriture_base_info(ostream& sort,int cas)"
              << " cas= " << cas << std::endl;
    Sortie(1);
  }
  // the count of points comes first: the mechanical part holds one record per point
  sort << "\n nbpti= " << nbpti << " dim_tenseur: " << tabPtInteg.DimTens() << " ";
  // The mechanical part goes before the points; Lecture_base_info must read them back in this
  // order.
  Ecriture_bas_inf(sort, cas);
  tabPtInteg.Ecriture_base_info(sort, cas);
}

void ElemPoint::Lecture_base_info(std::istream& ent, const Tableau<Noeud*>* tabMaillageNoeud, int cas)
{
  if (cas != 1 && cas != 2)
  {
    std::cout << "\nErreur : valeur incorrecte du type de lecture !\n"
              << "ElemPoint::Lecture_base_info(ostream& sort,int cas)"
              << " cas= " << cas << std::endl;
    Sortie(1);
  }
  std::string label;
  int nb = 0, dim = 0;
  // Each label is read as one word and dropped, so the labels written must contain no space and be
  // followed by one. A record starting with "nbpti= 4 dim_tenseur: 3" gives nb = 4 and dim = 3.
  ent >> label >> nb >> label >> dim;
  // The bounds are tested before the values are used, since nb sizes the tables and dim the
  // tensors.
  KV_VERIF(ent && nb >= 1 && nb <= UmatAbaqus::nb_pt_integ_maxi && dim >= 1 && dim <= 3,
           "\n erreur en lecture d'un element point: nbpti= " << nb << " dimension " << dim
                                                              << "\n ElemPoint::Lecture_base_info(..." << std::endl);
  // fresh histories for the points added, before their records are read
  if (nb != nbpti) ChangeNombrePtinteg(nb, dim);
  // Reads one record per point, so the tables must already have the size found in the stream.
  Lecture_bas_inf(ent, tabMaillageNoeud, cas);
  // Only case 1 gives the node its position unknowns again; the call does nothing if no node has
  // been attached.
  if (cas == 1) ConstTabDdl();
  // The states of the points come last and overwrite those carried over or created by the
  // resizing.
  tabPtInteg.Lecture_base_info(ent, cas);
}
