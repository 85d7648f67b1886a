/*
 * Carries the life cycle and the main computations of volume elements whose heavy data is shared
 * by kind. Construit_genre joins an element to its kind, Init builds the shared record or reuses
 * it and wires the element to it, and Quitte_genre releases the record with the last object. Each
 * computation first declares the metric quantities it needs, once per kind under a flag of the
 * UneFois record, then runs an ElemMeca loop on the shared work storage. Residual, stiffness and
 * mass must therefore be used before another element of the kind computes.
 */
#include "elements/solid/ElemSolide.h"

#include <iostream>
#include <sstream>

#include "Resolin/Mat_pleine.h"
#include "containers/Tableau_liste.h"
#include "enums/Enum_categorie_loi_comp.h"
#include "frame/ParaGlob.h"
#include "frame/UtilLecture.h"
#include "frame/Verif.h"
#include "geometry/Vecteur.h"
#include "laws/friction/CompFrotAbstraite.h"
#include "nodes/Ddl.h"
#include "nodes/Noeud.h"
#include "tensors/ordre2/Tenseur.h"

// Leaves unefois and nombre null: the element cannot compute until Construit_genre has joined it
// to a kind.
ElemSolide::ElemSolide(const Famille& f, int num_maillage, int num_elt, Enum_interpol id_interp, std::string info)
  : ElemMeca(num_maillage, num_elt, id_interp, f.geometrie, info), famille(&f)
{
  // The base class reaches the point states through this pointer, so every constructor aims it at
  // the member of the object being built.
  lesPtIntegMeca = &lesPtIntegMecaInterne;
}

ElemSolide::ElemSolide(const Famille& f, int num_maillage, int num_elt, Enum_interpol id_interp,
                       const Tableau<Noeud*>& tab, std::string info)
  : ElemMeca(num_maillage, num_elt, tab, id_interp, f.geometrie, info), famille(&f)
{
  lesPtIntegMeca = &lesPtIntegMecaInterne;
}

// The kind's record and counts are shared with the source, while the point states are copied. This
// constructor does not touch the kind's live count; Rejoint_genre handles the joining.
ElemSolide::ElemSolide(const ElemSolide& a)
  : ElemMeca(a),
    famille(a.famille),
    unefois(a.unefois),
    nombre(a.nombre),
    lesPtIntegMecaInterne(a.lesPtIntegMecaInterne)
{
  // Must designate this object's own copy; with the address held by the source, two elements would
  // write the same point states.
  lesPtIntegMeca = &lesPtIntegMecaInterne;
  // A bare source has no shared record, and Relie_stockage dereferences it without a test.
  if (unefois != nullptr && unefois->doCoMemb != nullptr) Relie_stockage();
}

ElemSolide::~ElemSolide() { LibereTenseur(); }

// ---------------------------------------------------------------------------------------
// Shared data of the kind
// ---------------------------------------------------------------------------------------

bool ElemSolide::Dimension_possible() { return ParaGlob::Dimension() == 3; }

// Order matters here: nombre and unefois are set before Init, which reads both, and the live count
// goes up only once the element is wired. A false return means that unefois is still null, so
// doCoMemb must not be called on the object.
bool ElemSolide::Construit_genre(int cas, const Tableau<Noeud*>* tab, solide::UneFois& u,
                                 const solide::NombresConstruire& n, const solide::TextesGenre& k)
{
  // The first object of a guarded kind (the program's prototype) holds nothing.
  if (k.garde_premiere_instance && Prototype_du_genre(u.nbelem_in_Prog)) {
    // Only the prototype remembers its kind here, not in unefois; Quitte_genre relies on this to
    // tell it from an ordinary element.
    prototype_de = &u;
    return false;
  }
  nombre = &n;
  // In case 2 the node table was already given to the base constructor, so its size is checked and
  // not changed; in the other cases the table is sized here.
  if (cas == 2)
    KV_VERIF(tab->Taille() == n.nbne, "\n erreur de dimensionnement du tableau de noeud \n" << k.texte_tableau);
  else
    tab_noeud.Change_taille(n.nbne);
  const int dim = ParaGlob::Dimension();
  if (dim != 3) {
    // The default constructor tolerates another dimension and gives an object without shared data,
    // whereas cases 1 and 2 stop the run.
    if (cas == 0) {
      if (ParaGlob::NiveauImpression() > 6)
        std::cout << "\nATTENTION -> dimension " << dim << k.texte_dimension << std::endl;
      return false;  // no shared data, not counted
    }
    if (ParaGlob::NiveauImpression() > 1)
      std::cout << "\n erreur de dimension dans " << k.nom << ", dim = " << dim
                << "\n alors que l'on doit avoir  3 !! " << std::endl;
    Sortie(1);
  }
  ElemGeomC0 *main = nullptr, *erreur = nullptr, *masse = nullptr, *hourglass = nullptr;
  // Reference elements are created only for the first element of the kind; later ones pass four
  // null pointers to Init, which then reuses the record. Without hourglass the fourth stays null
  // even on the first build.
  if (u.doCoMemb == nullptr) {
    main = Nouvel_element_reference(n.nbi);
    erreur = Nouvel_element_reference(n.nbiEr);
    masse = Nouvel_element_reference(n.nbiMas);
    if (k.avec_hourglass) hourglass = Nouvel_element_reference(n.nbiHour);
  }
  unefois = &u;
  Init(main, erreur, masse, hourglass, cas == 2);
  // Counted after Init, so this number covers only elements that are completely wired; Destruction
  // compares it with 0 before releasing anything.
  u.nbelem_in_Prog++;
  // Only case 2 has real nodes at this stage. In the others Init has just filled the table with
  // null pointers, and the positions are added after the nodes are read.
  if (cas == 2) ConstTabDdl();
  return true;
}

void ElemSolide::Rejoint_genre(const ElemSolide& a, solide::UneFois& u, const solide::TextesGenre& k)
{
  // a bare object has no shared data to join
  Copie_du_genre(u.nbelem_in_Prog, k.garde_premiere_instance, a.unefois != nullptr, k.nom);
  unefois = &u;
}

// Three states are told apart: a prototype (prototype_de set), an element holding shared data
// (unefois set), and a bare object with neither, for which nothing is counted down.
bool ElemSolide::Quitte_genre()
{
  if (prototype_de != nullptr) {
    // the prototype gives its place back: the next object of the kind is again its
    // prototype once the kind has no element left
    if (Quitte_du_genre(prototype_de->nbelem_in_Prog)) prototype_de->Libere_donnees();
    return true;
  }
  if (unefois == nullptr) return false;
  if (Quitte_du_genre(unefois->nbelem_in_Prog)) Destruction();
  return true;
}

// Needs unefois and nombre already set. The record is built at most once while the kind lives, but
// the strain objects, frontier tables and point states are made for each element.
solide::DonnComSolide* ElemSolide::Init(ElemGeomC0* main, ElemGeomC0* erreur, ElemGeomC0* masse,
                                        ElemGeomC0* hourglass, bool sans_init_noeud)
{
  id_geom = famille->geometrie;
  if (!sans_init_noeud) {
    tab_noeud.Change_taille(nombre->nbne);
    for (int i = 1; i <= nombre->nbne; i++) tab_noeud(i) = nullptr;
  }
  if (unefois->doCoMemb == nullptr) {
    // The record takes ownership of the four reference elements here, so they must not be deleted
    // on this path.
    unefois->doCoMemb = Def_DonneeCommune(main, erreur, masse, hourglass);
    unefois->Dimensionne_faces(unefois->doCoMemb->elemGeom->NbFe());
  }
  else {
    // The record already has its own reference elements, so those received are surplus; deleting a
    // null pointer has no effect, which covers the usual call from Construit_genre.
    delete main;
    delete erreur;
    delete masse;
    delete hourglass;
  }
  solide::DonnComSolide& d = *unefois->doCoMemb;
  metrique = &d.met;
  Cree_deformations(d.met, *d.elemGeom, *d.elemGeomEr, *d.elemGeomMas);
  defSurf.Change_taille(d.elemGeom->NbFe());
  // Null marks a face or edge whose strain computer does not exist yet; it is built when a load
  // first needs it.
  for (int i = 1; i <= defSurf.Taille(); i++) defSurf(i) = nullptr;
  defArete.Change_taille(d.elemGeom->NbSe());
  for (int i = 1; i <= defArete.Taille(); i++) defArete(i) = nullptr;
  Dimensionne_points(lesPtIntegMecaInterne, nombre->nbi, 3);
  Relie_stockage();
  return unefois->doCoMemb;
}

// Only addresses are set, no result is copied: all elements of the kind end up with the same
// residual, stiffness, mass and external load storage.
void ElemSolide::Relie_stockage()
{
  solide::DonnComSolide& d = *unefois->doCoMemb;
  Relie_stockage_genre(d.residu_interne, d.raideur_interne, d.matrice_masse, d.residus_externeA,
                       d.raideurs_externeA, d.residus_externeN, d.raideurs_externeN, &d.residus_externeS,
                       &d.raideurs_externeS);
}

// Does nothing while an element is still counted or when there is no record, so a call too many is
// harmless.
void ElemSolide::Destruction()
{
  if (unefois->nbelem_in_Prog != 0 || unefois->doCoMemb == nullptr) return;
  unefois->Libere_donnees();
}

// ---------------------------------------------------------------------------------------
// Nodes, laws, completeness
// ---------------------------------------------------------------------------------------

void ElemSolide::ConstTabDdl() { Ajoute_positions(ParaGlob::Dimension()); }

void ElemSolide::LectureDonneesParticulieres(UtilLecture* entreePrinc, Tableau<Noeud*>* tabMaillageNoeud)
{
  // The first object of a guarded kind is the program's prototype: it has no data and
  // cannot be given nodes.
  KV_VERIF(nombre != nullptr, "\n **** erreur: l'element " << num_elt << " (" << Geometrie() << " "
                                  << Interpolation() << infos_annexes
                                  << ") est le prototype de son genre, sans donnees: il ne peut lire ses noeuds"
                                  << "\n " << famille->classe << "::LectureDonneesParticulieres(..." << std::endl);
  // The nodes must be in the table before ConstTabDdl gives them their position degrees of
  // freedom.
  Lecture_noeuds(entreePrinc, tabMaillageNoeud, nombre->nbne, famille->classe);
  ConstTabDdl();
}

// Accepts a law of dimension 3 or 4 and stops on another, then attaches it to the nbi points of
// this element's own states.
void ElemSolide::DefLoi(LoiAbstraiteGeneral* loi)
{
  Verifie_loi(loi);
  KV_VERIF(loi->Dimension_loi() == 3 || loi->Dimension_loi() == 4,
           "\n Erreur, la loi de comportement a utiliser avec des " << famille->lois
               << " doit etre de type 3D, \n ici elle est de type = " << loi->Dimension_loi() << "D !!! ");
  Associe_loi(loi, nombre->nbi, lesPtIntegMecaInterne);
}

// The base class result is returned only when the nodes and their positions are present; otherwise
// the answer is 0 whatever the base class found.
int ElemSolide::TestComplet()
{
  int res = ElemMeca::TestComplet();
  const std::string sans_noeuds = std::string("\n les noeuds de l'element ") + famille->element +
                                  " ne sont pas defini  \n";
  if (!Noeuds_et_positions(sans_noeuds, "\n les ddls Xi  des noeuds  ne sont pas defini  \n", famille->classe))
    return 0;
  return res;
}

void ElemSolide::Libere()
{
  Element::Libere();
  LibereTenseur();
}

// The volume elements have no complement of their own (no thickness, section or width).
Element* ElemSolide::Complete(BlocGen& bloc, LesFonctions_nD* lesFonctionsnD)
{
  return Complete_ElemMeca(bloc, lesFonctionsnD);
}

void ElemSolide::Info_com_Element(UtilLecture* entreePrinc, std::string& nom, Tableau<Noeud*>* tabMaillageNoeud)
{
  Info_com_El(nombre->nbne, entreePrinc, nom, tabMaillageNoeud);
}

// ---------------------------------------------------------------------------------------
// Conversions
// ---------------------------------------------------------------------------------------

std::list<Noeud*> ElemSolide::Nouveaux_noeuds(const Element& source, int premier, int dernier, int num)
{
  // Point_physique is not const, since it may declare metric quantities on its first call for the
  // kind, hence the cast.
  Element& src = const_cast<Element&>(source);
  std::list<Noeud*> li;
  Tableau<Noeud*>& tab = tab_noeud;
  // Node 1 must already be in place: it is the model copied for each new node and also decides
  // which times are filled in.
  Noeud* n1 = tab(1);
  for (int k = premier; k <= dernier; k++) {
    Noeud* nouveau = new Noeud(*n1);
    // With premier = 5, dernier = 10 and num = 100, the new nodes are numbered 101 to 106, in
    // local order.
    nouveau->Change_num_noeud(num + (k - premier + 1));
    // The element's table and the returned list point to the same new nodes; nothing here deletes
    // them.
    tab(k) = nouveau;
  }
  ConstTabDdl();
  const Tableau<Coordonnee>& ref = ElementGeometrique_const().PtelemRef();
  // Node 1 settles the case for all the new nodes: positions at 0, t and t+dt if it has t+dt, at 0
  // and t if X1 is only in service, and at 0 alone otherwise.
  const bool tdt = n1->Tdt();
  const bool en_service = n1->Existe_ici(X1) && n1->En_service(X1);
  for (int k = premier; k <= dernier; k++) {
    Noeud* nouveau = tab(k);
    if (tdt) {
      Tableau<Coordonnee> M(3);
      // The size of M chooses the times computed: 3 gives 0, t and t+dt, while 2 in the next
      // branch stops at t.
      src.Point_physique(ref(k), M);
      nouveau->Change_coord0(M(1));
      nouveau->Change_coord1(M(2));
      nouveau->Change_coord2(M(3));
    }
    else if (en_service) {
      Tableau<Coordonnee> M(2);
      src.Point_physique(ref(k), M);
      nouveau->Change_coord0(M(1));
      nouveau->Change_coord1(M(2));
    }
    else {
      Coordonnee M(3);
      src.Point_physique(ref(k), M, TEMPS_0);
      nouveau->Change_coord0(M);
    }
    li.push_back(nouveau);
  }
  return li;
}

// Requires n of at least 1, because the first node starts both bounds. Nodes numbered 7, 3 and 9
// give (3, 9); a single node gives its number twice.
DeuxEntiers ElemSolide::Bornes(const Element& el, const Tableau<int>& locaux, int n)
{
  int mini = el.Num_noeud(locaux(1)), maxi = mini;
  for (int i = 2; i <= n; i++) {
    const int m = el.Num_noeud(locaux(i));
    if (m < mini) mini = m;
    if (m > maxi) maxi = m;
  }
  return DeuxEntiers(mini, maxi);
}

// ---------------------------------------------------------------------------------------
// Computations
// ---------------------------------------------------------------------------------------

Vecteur* ElemSolide::CalculResidu(bool en_tdt, const ParaAlgoControle& pa)
{
  solide::DonnComSolide& d = doCoMemb();
  // Declaring the metric quantities once per kind is enough, as the metric belongs to the shared
  // record; the flag goes back to 0 when that record is released.
  if (en_tdt && unefois->CalResPrem_tdt == 0) {
    Tableau<Enum_variable_metrique> tab = Liste({igiB_0, igiB_tdt, igijBB_0, igijBB_tdt, igijHH_tdt, id_giB_tdt,
                                                 id_gijBB_tdt, id_gijBB_t, igradVBB_tdt, iVtdt});
    d.met.PlusInitVariables(tab);
    unefois->CalResPrem_tdt = 1;
  }
  else if (!en_tdt)
    Declare_liste_t();
  // The storage still holds the residual of the last element of the kind that computed, and the
  // loop needs to start from zero.
  residu->Zero();
  Cal_explicit(d.tab_ddl, d.d_epsBB, nombre->nbi, d.elemGeom->TaWi(), pa, en_tdt);
  return residu;
}

// Returns pointers into the shared storage, not copies: the caller must assemble them before the
// next element of the kind computes.
Element::ResRaid ElemSolide::Calcul_implicit(const ParaAlgoControle& pa)
{
  solide::DonnComSolide& d = doCoMemb();
  if (unefois->CalimpPrem == 0) {
    Tableau<Enum_variable_metrique> tab =
        Liste({igiB_0, igiB_t, igiB_tdt, igijBB_0, igijBB_t, igijBB_tdt, igijHH_tdt, id_giB_tdt, id_gijBB_tdt,
               igiH_tdt, id_giH_tdt, id_gijHH_tdt, id_jacobien_tdt, id2_gijBB_tdt, id_gijBB_t, idMtdt,
               igradVBB_tdt, iVtdt, idVtdt});
    d.met.PlusInitVariables(tab);
    unefois->CalimpPrem = 1;
  }
  residu->Zero();
  raideur->Initialise(0.);
  // the second strain variations are asked for until one loop has computed them at every
  // point (a loop interrupted at a point leaves the later points without them)
  const bool cald_Dvirtuelle = !d.d2_epsBB_complet;
  // The flag is raised only when the loop reports a complete pass; after an interrupted one it
  // stays false and the next call asks for the second variations again.
  if (Cal_implicit(d.tab_ddl, d.d_epsBB, d.d2_epsBB, d.d_sigHH, nombre->nbi, d.elemGeom->TaWi(), pa,
                   cald_Dvirtuelle))
    d.d2_epsBB_complet = true;
  ResRaid el;
  el.res = residu;
  el.raid = raideur;
  return el;
}

Mat_pleine* ElemSolide::CalculMatriceMasse(Enum_calcul_masse type_calcul_masse)
{
  solide::DonnComSolide& d = doCoMemb();
  if (unefois->CalDynamique == 0) {
    Tableau<Enum_variable_metrique> tab = Liste({igiB_0, igiB_tdt, igijBB_0, igijBB_tdt, igradVmoyBB_t});
    d.met.PlusInitVariables(tab);
    unefois->CalDynamique = 1;
  }
  // the shared matrix holds one row for the lumped kinds: a consistent mass needs it square,
  // whichever kind came first
  const int nddl = d.tab_ddl.NbDdl();
  // For 4 nodes in dimension 3, nddl is 12: a one-row matrix left by a lumped mass becomes 12 x
  // 12, and a matrix that already has 12 rows is kept.
  if (type_calcul_masse == MASSE_CONSISTANTE && d.matrice_masse.Nb_ligne() != nddl)
    d.matrice_masse.Initialise(nddl, nddl, 0.);
  Cal_Mat_masse(d.tab_ddl, type_calcul_masse, nombre->nbiMas, d.elemGeomMas->TaPhi(), nombre->nbne,
                d.elemGeomMas->TaWi());
  return mat_masse;
}

void ElemSolide::TdtversT() { Points_TdtversT(lesPtIntegMecaInterne, nombre->nbi); }

void ElemSolide::TversTdt() { Points_TversTdt(lesPtIntegMecaInterne, nombre->nbi); }

void ElemSolide::Inactive_ddl_primaire() { Ddl_en_service(doCoMemb().tab_ddl, false); }

void ElemSolide::Active_ddl_primaire() { Ddl_en_service(doCoMemb().tab_ddl, true); }

void ElemSolide::Point_physique(const Coordonnee& theta, Coordonnee& M, Enum_dure temps)
{
  solide::DonnComSolide& d = doCoMemb();
  // The three times are declared together, so one flag serves both versions of Point_physique,
  // whichever is called first.
  if (unefois->CalPt_0_t_tdt == 0) {
    Tableau<Enum_variable_metrique> tab = Liste({iM0, iMt, iMtdt});
    d.met.PlusInitVariables(tab);
    unefois->CalPt_0_t_tdt = 1;
  }
  // The shape functions at theta do not depend on time; the same values are combined with the node
  // positions of the time asked for.
  const Vecteur& phi = d.elemGeom->Phi_point(theta);
  switch (temps) {
    case TEMPS_0: M = d.met.PointM_0(tab_noeud, phi); break;
    case TEMPS_t: M = d.met.PointM_t(tab_noeud, phi); break;
    case TEMPS_tdt: M = d.met.PointM_tdt(tab_noeud, phi); break;
    default: break;
  }
}

void ElemSolide::Point_physique(const Coordonnee& theta, Tableau<Coordonnee>& tabM)
{
  solide::DonnComSolide& d = doCoMemb();
  if (unefois->CalPt_0_t_tdt == 0) {
    Tableau<Enum_variable_metrique> tab = Liste({iM0, iMt, iMtdt});
    d.met.PlusInitVariables(tab);
    unefois->CalPt_0_t_tdt = 1;
  }
  const int n = tabM.Taille();
  // Leaves before tabM is written, so a table of an unexpected size comes back unchanged.
  if (n < 1 || n > 3) return;
  const Vecteur& phi = d.elemGeom->Phi_point(theta);
  tabM(1) = d.met.PointM_0(tab_noeud, phi);
  if (n >= 2) tabM(2) = d.met.PointM_t(tab_noeud, phi);
  if (n == 3) tabM(3) = d.met.PointM_tdt(tab_noeud, phi);
}

int ElemSolide::PointLePlusPres(Enum_dure temps, Enum_ddl enu, const Coordonnee& M)
{
  return PtLePlusPres(temps, enu, M);
}

Coordonnee ElemSolide::CoordPtInteg(Enum_dure temps, Enum_ddl enu, int iteg, bool& erreur)
{
  return CoordPtInt(temps, enu, iteg, erreur);
}

double ElemSolide::Long_arrete_mini_sur_c(Enum_dure temps)
{
  return Interne_Long_mini_sur_c_dilatation(temps, 0, 3, Coef_pas_critique_interpolation());
}

// Changes state: the first call after a computation gives 1 (implicit done) or 2 (residual at t+dt
// only) and raises dualSort, so later calls give 11 or 12. The implicit computation takes
// precedence when both have been done. With neither done the result is 0 and dualSort is left
// alone.
int ElemSolide::Cas_sortie()
{
  int cas = 0;
  if (unefois->CalimpPrem != 0)
    cas = unefois->dualSort == 0 ? 1 : 11;
  else if (unefois->CalResPrem_tdt != 0)
    cas = unefois->dualSort == 0 ? 2 : 12;
  if (cas == 1 || cas == 2) unefois->dualSort++;
  return cas;
}

void ElemSolide::Verifie_sortie(int cas, const char* fonction)
{
  // Any case but 0 passes; for 0 the message is printed and the run stops, with the counters added
  // at print levels above 3.
  if (cas != 0) return;
  std::cout << "\n warning: les grandeurs ne sont pas calculees : il faudrait au moins un pas de calcul"
            << " pour inialiser les conteneurs des tenseurs  resultats ";
  if (ParaGlob::NiveauImpression() > 3)
    std::cout << "\n cas non prévu, unefois->dualSort" << famille->sortie << "= " << unefois->dualSort
              << " unefois->CalimpPrem= " << unefois->CalimpPrem << "\n " << famille->classe << "::" << fonction
              << "(Enum_dure enu_t...";
  Sortie(1);
}

Tableau<double> ElemSolide::Valeur_a_diff_temps(bool absolue, Enum_dure temps, const List_io<Ddl_enum_etendu>& enu,
                                                int iteg)
{
  // Call this once per output request, since it may advance the kind's counter; the value obtained
  // is used for both the check and the extraction.
  const int cas = Cas_sortie();
  Verifie_sortie(cas, "Valeur_a_diff_temps");
  return Valeur_multi(absolue, temps, enu, iteg, cas);
}

// The same six stress entries are added to each node, free and at 0. The index runs from SIG11 + 0
// to SIG11 + 5, so the six stress values must stay consecutive in Enum_ddl.
void ElemSolide::Plus_ddl_Sigma()
{
  Tableau<Ddl> ta(6);
  for (int l = 1; l <= 6; l++) ta(l) = Ddl(Enum_ddl(SIG11 + l - 1), 0.0, LIBRE);
  for (int j = 1; j <= tab_noeud.Taille(); j++) tab_noeud(j)->PlusTabDdl(ta);
}

// Covers the same six entries as Plus_ddl_Sigma, which must have added them to the nodes
// beforehand.
void ElemSolide::Inactive_ddl_Sigma()
{
  for (int j = 1; j <= tab_noeud.Taille(); j++)
    for (int l = 1; l <= 6; l++) tab_noeud(j)->Met_hors_service(Enum_ddl(SIG11 + l - 1));
}

void ElemSolide::Active_ddl_Sigma()
{
  for (int j = 1; j <= tab_noeud.Taille(); j++)
    for (int l = 1; l <= 6; l++) tab_noeud(j)->Met_en_service(Enum_ddl(SIG11 + l - 1));
}

// Puts only SIG11 in service and leaves the state of the other five as it was.
void ElemSolide::Active_premier_ddl_Sigma()
{
  for (int j = 1; j <= tab_noeud.Taille(); j++) tab_noeud(j)->Met_en_service(SIG11);
}

void ElemSolide::LectureContraintes(UtilLecture* entreePrinc)
{
  // The list declared here lacks quantities of the residual at t, so the residual's flag
  // is only read: the residual still declares its own list on its first call (declaring
  // twice is harmless).
  LectureDesContraintes(unefois->CalResPrem_t == 0, entreePrinc, lesPtIntegMecaInterne.TabSigHH_t());
}

