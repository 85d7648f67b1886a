#ifndef LESMAILLAGES_H
#define LESMAILLAGES_H

// Every mesh of a calculation: the one way by which algorithms, loads, boundary
// conditions, contact and output reach nodes and elements.
//
// Mesh number = slot of tabMaillage, from 1 in reading order; every loop over all meshes
// runs over meshes 1..nbMaillageTotal, then over nodes (elements) in table order.
// mapNomMail is shared by address with every mesh and with the reference store, so a
// collection is never copied nor moved.
//
// Global numbering: each assembly case (Nb_assemb) numbers the active unknowns (in
// service and variable) mesh by mesh, node by node, in the order of each node's table;
// t_i_n(n) gives, for each 1-based global position of case n, the degree of freedom there.

#include <list>
#include <map>
#include <string>

#include "containers/List_io.h"
#include "containers/Tableau.h"
#include "enums/Ddl_enum_etendu.h"
#include "enums/EnumElemTypeProblem.h"
#include "enums/Enum_ddl.h"
#include "enums/Enum_dure.h"
#include "nodes/Ddl.h"
#include "mesh/Maillage.h"
#include "nodes/Posi_ddl_noeud.h"
#include "quantities/TypeQuelconque.h"
#include "Resolin/Nb_assemb.h"

template <class T>
class BlocDdlLim;
class BlocGen_3_0;
class Condilineaire;
class DeuxDoubles;
class DiversStockage;
class Coordonnee;
class Element;
class Front;
class LesFonctions_nD;
class LesLoisDeComp;
class LesReferences;
class Maillage;
class Noeud;
class ParaGlob;
class Reference;
class TroisEntiers;
class UtilLecture;
class Vecteur;

class LesMaillages
{
 public:
  // ------------------------------------------------------------ construction
  // Empty collection (5 empty slots); keeps the three pointers (not owned) and hands the
  // name map to the reference store.
  LesMaillages(UtilLecture* entreePrinc, ParaGlob* paraGlob, LesReferences* lesRef);
  // Never used: both stop the run with their message.
  LesMaillages();
  LesMaillages(const LesMaillages& a);
  LesMaillages& operator=(const LesMaillages&) = delete;
  // Deletes every mesh of every slot.
  ~LesMaillages();

  // ------------------------------------------------------------ command file
  // Reads the mesh sections from the current record on: meshes, "version:", mesh merge,
  // global renumbering, slave meshes; then checks that every reference names entities
  // its mesh has.
  void LectureLesMaillages();
  // Prints the collection on standard output.
  void Affiche() const;
  void Affiche(char*) const {}
  // True when every mesh is complete; stops asking at the first incomplete one.
  bool Complet();

  // ------------------------------------------------------------ accessors
  // Mesh numbers lie in 1..NbMaillage(); entity numbers are 1-based; a number outside
  // its table stops the run on the table's check.
  int NbMaillage() const { return nbMaillageTotal; }
  int Nombre_noeud(int i) const;
  int Nombre_element(int i) const;
  Noeud& Noeud_LesMaille(int i, int j) const;
  Element& Element_LesMaille(int i, int j) const;
  const Element& Element_LesMaille_const(int i, int j) const;
  // Node table of mesh i; valid until the next change of that mesh's nodes.
  const Tableau<Noeud*>& Tab_noeud(int i) const;
  // Number of the mesh of that name, 0 when none has it.
  int NumMaillage(const std::string& nom) const;
  const std::string& NomMaillage(int i) const;
  // Problem types and representative kinds of all meshes, sorted, no repeats.
  const std::list<EnumElemTypeProblem>& Types_de_problemes() const { return types_de_problemes; }
  const std::list<Enum_ddl>& Ddl_representatifs_des_physiques() const { return ddl_representatifs_des_physiques; }
  // Rebuilds the two lists above from the meshes.
  void Mise_a_jour_type_pb_type_associe_ddl();
  // Slave meshes are meshes 1..NbEsclave(); 0 when none.
  int NbEsclave() const { return domEsclave; }

  // ------------------------------------------------------------ degrees of freedom
  // At every node: everything out of service; the unknowns out of service.
  void Inactive_ddl_et_donnees();
  void Inactive_ddl();
  // At every node carrying e: e alone in (out of) service.
  void Active_un_ddl_particulier(Enum_ddl e);
  void Inactive_un_ddl_particulier(Enum_ddl e);
  // The family of e (from its first member; per space direction up to the family size,
  // with EPAIS where it is an unknown for the positions) in (out of) service.
  void Active_un_type_ddl_particulier(Enum_ddl e);
  void Inactive_un_type_ddl_particulier(Enum_ddl e);
  void Active_un_type_ddl_particulier(const Tableau<Enum_ddl>& t);
  void Inactive_un_type_ddl_particulier(const Tableau<Enum_ddl>& t);
  void Active_un_type_ddl_particulier(const std::list<Enum_ddl>& l);
  void Inactive_un_type_ddl_particulier(const std::list<Enum_ddl>& l);
  // Through every element.
  void Inactive_ddl_primaire();
  void Active_ddl_primaire();
  // Through every element of a solid-deformable problem.
  void Plus_ddl_Sigma();
  void Inactive_ddl_Sigma();
  void Active_ddl_Sigma();
  void Active_premier_ddl_Sigma();
  void Plus_ddl_Erreur();
  void Inactive_ddl_Erreur();
  void Active_ddl_Erreur();
  // Number of active unknowns over all nodes (of those e stands for).
  int NbTotalDdlActifs() const;
  int NbTotalDdlActifs(Enum_ddl e) const;
  // Integration points for e over all elements; times the generating quantities per point.
  int NbTotalPtInteg(Enum_ddl e) const;
  int NbTotalGrandeursGeneratrices(Enum_ddl e) const;
  // Every node: values at t+dt prepared first when travail_tdt, then the unknowns zeroed
  // (coordinates back to the initial ones when coord).
  void ZeroDdl(bool travail_tdt, bool coord);
  // Each listed extended degree of freedom becomes 0 at every node carrying it.
  void Force_Ddl_etendu_aux_noeuds_a_zero(const Tableau<Ddl_enum_etendu>& t);
  // Each mesh in turn: at every node carrying e, its value at temps becomes val (with
  // famille, the next members of a family that follows the dimension too).
  void Force_Ddl_aux_noeuds_a_une_valeur(Enum_ddl e, const double& val, Enum_dure temps, bool famille);
  // Each mesh: coordinates at t and t+dt back to the initial ones.
  void Init_Xi_t_et_tdt_de_0();

  // ------------------------------------------------------------ global numbering
  // Creates nb_cas new cases (every node gets their slots); returns the first of them.
  Nb_assemb InitNouveauCasAssemblage(int nb_cas);
  // Numbers case nb over all meshes.
  void MiseAJourPointeurAssemblage(const Nb_assemb& nb);
  // Numbers case nb over the nodes of tab_noeud, in table order; with verif, checks that
  // every entry names a node its mesh has.
  void MiseAJourPointeurAssemblage_interne(const Nb_assemb& nb, Tableau<Noeud*>& tab_noeud, bool verif);
  // After a renumbering of nodes: tab_noeud(former number) is the node, which carries its
  // new number; the entries of t_i_n(nb) follow.
  void MiseAJourTableau_t_i_n(const Nb_assemb& nb, Tableau<Noeud*>& tab_noeud);
  int Nb_total_en_cours_de_cas_Assemblage() const { return nb_cas_assemblage; }
  // For every element (running index over all meshes), the global positions of its
  // degrees of freedom in case nb; 0 where a degree of freedom has none.
  void Table_connexion(Tableau<Tableau<int> >& tab, const Nb_assemb& nb) const;
  // Half band width and band width of the matrix of case nb: the largest over the meshes.
  void Largeur_Bande(int& demi, int& total, const Nb_assemb& nb) const;
  // The degree of freedom at global position indice of case nb (value at t+dt when the
  // node works at t+dt, else at t), with its node and mesh numbers (and value at 0).
  Ddl NoeudIndice(int indice, int& nbNoeud, int& nbMaillage, const Nb_assemb& nb) const;
  Ddl NoeudIndice(int indice, int& nbNoeud, int& nbMaillage, double& val0, const Nb_assemb& nb) const;

  // ------------------------------------------------------------ global vectors and nodes
  // Over the positions p of case nb: value at t+dt (at t) += v(p); v(p) = change from t
  // to t+dt; value at t+dt = v(p).
  void PlusDelta_tdt(Vecteur& v, const Nb_assemb& nb);
  void PlusDelta_t(Vecteur& v, const Nb_assemb& nb);
  Vecteur& RecupDepde_tatdt(Vecteur& v, const Nb_assemb& nb) const;
  void ChangeDdla_tdt(Vecteur& v, const Nb_assemb& nb);
  // The family from enum_ddl at time temps, between the nodes where enum_actif is an
  // active unknown and the positions of the node in case nb (from its start position;
  // EPAIS follows the positions family).
  Vecteur& Vect_loc_vers_glob(Enum_dure temps, Enum_ddl enum_actif, Vecteur& v, Enum_ddl enum_ddl,
                              const Nb_assemb& nb) const;
  void Vect_glob_vers_local(Enum_dure temps, Enum_ddl enum_actif, const Vecteur& v, Enum_ddl enum_ddl,
                            const Nb_assemb& nb);
  // The same for several pairs, all counted from the node's start position.
  Vecteur& Vect_loc_vers_glob(Enum_dure temps, const Tableau<Enum_ddl>& tab_enum_actif, Vecteur& v,
                              const Tableau<Enum_ddl>& tab_enum_ddl, const Nb_assemb& nb) const;
  void Vect_glob_vers_local(Enum_dure temps, const Tableau<Enum_ddl>& tab_enum_actif, const Vecteur& v,
                            const Tableau<Enum_ddl>& tab_enum_ddl, const Nb_assemb& nb);
  // One degree of freedom at the node's first position.
  Vecteur& Scalaire_loc_vers_glob(Enum_dure temps, Enum_ddl enum_actif, Vecteur& v, Enum_ddl enum_ddl,
                                  const Nb_assemb& nb) const;
  void Scalaire_glob_vers_local(Enum_dure temps, Enum_ddl enum_actif, Vecteur& v, Enum_ddl enum_ddl,
                                const Nb_assemb& nb);
  // One extended degree of freedom at the node's first position (enum_actif in service).
  Vecteur& Scalaire_loc_vers_glob(Enum_ddl enum_actif, Vecteur& v, const Ddl_enum_etendu& ddl_etendu,
                                  const Nb_assemb& nb) const;
  void Scalaire_glob_vers_local(Enum_ddl enum_actif, Vecteur& v, const Ddl_enum_etendu& ddl_etendu,
                                const Nb_assemb& nb);
  // A point-valued typed quantity of the nodes, component k at the node's position k.
  Vecteur& Quelconque_loc_vers_glob(Enum_ddl enum_actif, Vecteur& v, const TypeQuelconque& tq,
                                    const Nb_assemb& nb);
  void Quelconque_glob_vers_local(Enum_ddl enum_actif, Vecteur& v, const TypeQuelconque& tq,
                                  const Nb_assemb& nb);

  // ------------------------------------------------------------ increments
  // At the end of a calculation: when converged states dropped points for a non-positive
  // Jacobian (CAS_JACOBIEN_NEGATIF 1), says how many points of which elements (mesh,
  // number, the largest count of one converged state out of the rule's points, the number
  // of such states), the first 20 elements listed; then, when evaluations whose state was
  // not kept dropped some, says how many, as such. Prints nothing otherwise.
  void Bilan_pti_ecartes() const;
  // Commit: nodes, then elements, then integrals and statistics (values at t published).
  void TdtversT();
  // Roll-back: nodes, then elements, then integrals and statistics.
  void TversTdt();
  // The attached quantities of every node take back their values of the last commit.
  void Retour_quelconques_valides();
  // Every node (of mesh i) gives up its values at t+dt; every node prepares them.
  void Travail_t();
  void Travail_t(int i);
  void Travail_tdt();
  // Every node without coordinates at t gets them from its initial coordinates.
  void Insert_coord1();

  // ---- queries and normals over all meshes (each mesh's own operation)
  // Largest change of a node coordinate between t and t+dt over the meshes; 0 without mesh.
  double Max_var_dep_t_a_tdt() const;
  // Smallest spacing of two nodes of one element at temps over the meshes; 1e16 without
  // element.
  double Min_dist2Noeud_des_elements(Enum_dure temps) const;
  // Each mesh computes its nodal normals at time 0, or takes those of t+dt as those of t.
  void InitNormaleAuxNoeuds();
  void MiseAjourNormaleAuxNoeuds_de_tdt_vers_T();

  // ---- element data, volume integrals and statistics
  // Hands every element datum stored by reference to each element of its reference, family
  // after family in a fixed order (laws included), and declares the volume integrals and
  // the statistics over node references. Any inconsistency stops the run.
  void Completer(DiversStockage* divStock, LesLoisDeComp* lesLois, LesFonctions_nD* lesFonctionsnD);
  // Sends the anisotropy frames to the elements of their references again.
  void Mise_a_jour_repere_anisotropie(DiversStockage* divStock, LesFonctions_nD* lesFonctionsnD);
  // Declares the volume integrals (et_temps: cumulated in time) of the requests, in order,
  // and tells each element of their references.
  void Declare_integrales(const Tableau<BlocDdlLim<BlocGen_3_0> >& requetes, bool et_temps,
                          LesFonctions_nD* lesFonctionsnD);
  // Declares the statistics (et_temps: cumulated in time) over the node references of the
  // requests, in order.
  void Declare_statistiques(const Tableau<BlocDdlLim<BlocGen_3_0> >& requetes, bool et_temps,
                            LesFonctions_nD* lesFonctionsnD);
  // Sums the element contributions of every declared integral; publishes the results.
  void Integration();
  // Recomputes every declared statistic; publishes the results.
  void CalStatistique();

  // ---- quantities at nodes and elements for output
  // Quantities the meshes can give: entry i for mesh i, each sorted, without repeats;
  // absolue is handed to the node or element that lists them. At the nodes: every kind
  // a node carries (VECT_REAC_N is always listed for a mesh having a node).
  Tableau<List_io<Ddl_enum_etendu> > Les_type_de_ddl_par_noeud(bool absolue) const;
  Tableau<List_io<Ddl_enum_etendu> > Les_type_de_ddl_etendu_par_noeud(bool absolue) const;
  Tableau<List_io<TypeQuelconque> > Les_type_de_TypeQuelconque_par_noeud(bool absolue) const;
  // In the elements: only the first element of each kind (signature) of a mesh is asked.
  Tableau<List_io<Ddl_enum_etendu> > Les_type_de_ddl_par_element(bool absolue) const;
  Tableau<List_io<TypeQuelconque> > Les_type_de_donnees_evolues_internes_par_element(bool absolue) const;
  Tableau<List_io<TypeQuelconque> > Les_type_de_donnees_particulieres_par_element(bool absolue) const;
  Tableau<List_io<TypeQuelconque> > Les_type_de_donnees_evolues_internes_par_face_element(bool absolue) const;
  Tableau<List_io<TypeQuelconque> > Les_type_de_donnees_evolues_internes_par_arete_element(bool absolue) const;
  // Containers at the nodes of every mesh (of mesh i), new kinds only, their update
  // counters set to 0: a typed quantity; extended degrees of freedom; those and the typed
  // quantities of entries 1 and 2 of tab (a null entry is skipped).
  void AjoutConteneurAuNoeud(TypeQuelconque& tq);
  void AjoutConteneurAuNoeud(const List_io<Ddl_enum_etendu>& li);
  void AjoutConteneurAuNoeud(const List_io<Ddl_enum_etendu>& li, const Tableau<List_io<TypeQuelconque>*>& tab);
  void AjoutConteneurAuNoeud(int i, const List_io<Ddl_enum_etendu>& li, const Tableau<List_io<TypeQuelconque>*>& tab);
  // When li holds VECT_REAC_N: every node lacking it gets a zero reaction vector of the
  // space dimension (associated X1). The table form uses list i for mesh i.
  void Intro_Conteneurs_internes_noeud_relier_auto_autres_grandeur(const List_io<TypeQuelconque>& li);
  void Intro_Conteneurs_internes_noeud_relier_auto_autres_grandeur(const Tableau<List_io<TypeQuelconque> >& tab);
  // At every node carrying VECT_REAC_N and R_X1: VECT_REAC_N = (R_X1, R_X2, R_X3) at
  // t+dt, as many components as the space dimension (one less in axisymmetry).
  void PassageInterneDansNoeud_composantes_vers_vectorielles();
  // Transfer of element values to the nodes: zero the containers, let the elements add,
  // divide by the number of contributions. The forms with i act on mesh i only.
  void InitUpdateAuNoeud(const List_io<Ddl_enum_etendu>& li, const Tableau<List_io<TypeQuelconque>*>& tab, int cas);
  void InitUpdateAuNoeud(int i, const List_io<Ddl_enum_etendu>& li, const Tableau<List_io<TypeQuelconque>*>& tab,
                         int cas);
  // Element e of mesh i adds its integration-point values (val(p)(c): quantity c at
  // point p) extrapolated with rule cas; the typed form takes one list per point.
  void TransfertPtIntegAuNoeud(int i, Element& e, const List_io<Ddl_enum_etendu>& li,
                               const Tableau<Tableau<double> >& val, int cas);
  void TransfertPtIntegAuNoeud(int i, Element& e, const Tableau<List_io<TypeQuelconque> >& val,
                               List_io<TypeQuelconque>& li, int cas);
  // Every element of mesh i adds its element-level values of li and ltq to its nodes.
  void Accumul_aux_noeuds(int i, const List_io<Ddl_enum_etendu>& li, List_io<TypeQuelconque>& ltq, int cas);
  // Each container divided by its number of contributions (at least 1); only cas 1.
  void FinTransfertPtIntegAuNoeud(const List_io<Ddl_enum_etendu>& li, const Tableau<List_io<TypeQuelconque>*>& tab,
                                  int cas);
  void FinTransfertPtIntegAuNoeud(int i, const List_io<Ddl_enum_etendu>& li,
                                  const Tableau<List_io<TypeQuelconque>*>& tab, int cas);
  // One extended degree of freedom (nodal masses): zeroed with its counters, then, after
  // the contributions, divided by their number (at least 1).
  void InitUpdateAuNoeud(const Ddl_enum_etendu& d);
  void MoyenneCompteurAuNoeud(const Ddl_enum_etendu& d);
  // Number of the node of mesh i nearest to M with its coordinates at 0 (t, t+dt); the
  // later node on equal distances; 0 for a mesh without nodes.
  int Noeud_le_plus_proche_0(const Coordonnee& M, int i) const;
  int Noeud_le_plus_proche_t(const Coordonnee& M, int i) const;
  int Noeud_le_plus_proche_tdt(const Coordonnee& M, int i) const;
  // The first element of mesh i containing M at temps with its integration point nearest
  // to M for the first entry of li (-1 when some entry of li has no such point); (0, 0)
  // when no element contains M.
  Maillage::NBelemEtptInteg Element_le_plus_proche(Enum_dure temps, const List_io<Ddl_enum_etendu>& li,
                                                   const Coordonnee& M, int i);
  // ---- boundaries of all meshes, error per element and external data
  // Builds the boundary elements and boundary nodes of every mesh and points to them; done
  // once: false (nothing changes) when both tables are already filled. Meshes added later
  // get no boundaries here.
  bool CreeElemFront();
  // Per mesh, its list of boundary elements (owned by the mesh); empty before CreeElemFront.
  Tableau<std::list<Front>*>& ListFrontiere() { return listFrontiere; }
  // Entry i (i = 1..NbEsclave()): the boundary nodes of slave mesh i (owned by the mesh).
  // CreeElemFront must have been called; an absent entry stops the run on the table's check.
  Tableau<Tableau<Noeud*>*> Tab_noeud_frontiere_esclave();
  // Every node of the slave meshes, mesh 1 first, in node order; empty without slaves.
  Tableau<Noeud*> Esclave();
  // When no mesh has its edge boundaries yet, each mesh builds them (3D) and the table
  // points to them: true; otherwise nothing is done: false.
  bool CreeListFrontiere_ligne_3D();
  // Per mesh, its list of edge boundaries in 3D (owned by the mesh).
  Tableau<std::list<Front>*>& ListFront_ligne_3D() { return listFront_ligne_3D; }
  // Each mesh prints the nodes none of its elements uses.
  void AffichageNoeudNonReferencer();
  // Error indicators of the given type of every mechanical element; row i (mesh i) holds:
  // sum of the errors, sum of the reference values, largest |error|, largest |reference|,
  // largest |relative error|. Each element stores its relative error: its error over
  // value 4 of its mesh, or the error itself when value 4 is below 1e-7.
  Tableau<Tableau<double> > ErreurSurChaqueElement(int type);
  // Reads external data for the mesh of that name from the reader's current file: cas 1
  // stresses at the elements, cas 2 displacements at the nodes (coordinates at t); other
  // cases do nothing. The first data read for a mesh makes its nodes work at t only and
  // zeroes its unknowns (coordinates back to the initial ones); other meshes are left
  // alone. An unknown name or a count differing from the mesh's throws
  // UtilLecture::ErrNouvelleDonnee(-1) before the mesh is touched.
  void LectureDonneesExternes(int cas, const std::string& nom_maillage);

  // ---- creating, merging, deleting and deriving meshes
  // A derived mesh is a new mesh beside its source, named after it with "_nevez" (appended
  // again while the name is taken), carrying copies of the source's references.
  // A mesh made of the given nodes and elements (then owned by it, renumbered in list
  // order) under the name nom, numbered count + 1; returns its number.
  int Creation_nouveau_maillage(std::list<Noeud*>& noeuds, std::list<Element*>& elements, const std::string& nom);
  // Deletes the mesh of that name (none: nothing happens), with its nodes and elements when
  // avec_noeuds_elements, else leaving them alive. Its references go; the following meshes
  // move down one number with their references, boundary lists, node indexes and external
  // data flags; assembly cases that numbered its unknowns are numbered again over the
  // nodes that remain, in their former order; integrals and statistics over its
  // references are dropped.
  void Suppression_maillage(const std::string& nom, bool avec_noeuds_elements);
  // Copies the nodes, elements and references of the listed meshes into the mesh nom_cible
  // (created, numbered count + 1, when no mesh has that name). In an existing target the
  // whole-mesh references keep its former sets under new names (E_tout_1, ...) and the
  // clashing references of the sources are renamed with "_" and a counter. The sources
  // stay. A listed name that no mesh has stops the run before anything changes.
  void Fusion_maillages(List_io<std::string>& noms, const std::string& nom_cible, LesReferences* lesRef);
  // A copy of mesh i restricted to the elements of its element reference nom_ref, named
  // nom (extended with "_nevez" while taken), numbered count + 1.
  void Cree_sous_maillage(int i, LesReferences* lesRef, std::string nom_ref, const std::string& nom);
  // Each mesh holding linear (incomplete quadratic) elements gets a quadratic (complete
  // quadratic) copy, numbered after the current count in the order of the sources.
  void CreeMaillagesQuadratiques_a_partir_des_lineaires(LesReferences* lesRef);
  void CreeMaillagesQuadratiquesComplets_a_partir_des_incomplets(LesReferences* lesRef);
  // The copy of each mesh i (number i + n, n the count on entry) without its superposed
  // elements, with its close nodes merged.
  void Collapse_element_supperpose(LesReferences* lesRef);
  void Collapse_noeuds_proches(double distance, LesReferences* lesRef);
  // Mesh imail (every mesh for -1) writes its .kor and .lis files with the coordinates of
  // temps; any other number stops the run.
  void Affiche_maillage_dans_kor_lis(Enum_dure temps, LesReferences& lesRef, int imail);
  // Each mesh in turn: middle nodes of quadratic edges moved back; unused nodes deleted.
  void RelocPtMilieuMailleQuadra();
  void SuppressionNoeudNonReferencer(LesReferences& lesRef);
  // Mesh i appends the nodes (a node of another mesh as a copy), numbered after its own.
  void Ajout_de_Noeuds(const std::list<Noeud*>& noeuds, int i);
  // ---- global renumbering
  // One numbering of the nodes of all meshes together (Cuthill-McKee from a Gibbs start,
  // the nodes of each linear condition counted as neighbours; connected part after
  // connected part when meshes are not tied), adopted only when it does not widen the half
  // band width in nodes (elements and conditions); true when a new order was adopted. With an
  // assembly case cas (else null), the positions of cas follow the new order and res gets
  // the total band width (un), the half band width (deux), both over meshes and
  // conditions, and the half band width of the meshes alone (trois), in degrees of
  // freedom. garder_numeros: the node numbers stay, only the positions of cas follow;
  // otherwise each mesh is numbered 1..n in the global order, its node table and node
  // references following (its boundaries and node index are then cleared). Without a
  // case, garder_numeros leaves every number as it was: only the result tells whether a
  // better order exists. Without a new order nothing changes and res is not written.
  bool Renumerotation(LesReferences& lesRef, const Tableau<Tableau<Condilineaire> >& condCLL, TroisEntiers& res,
                      const Nb_assemb* cas, bool garder_numeros);
  // Renumbers each mesh on its own, without linear conditions; true when at least one
  // mesh was renumbered.
  bool Renumerotation(LesReferences& lesRef);
  // ---- restart record; dynamics, contact and degree-of-freedom status over all meshes
  // Restart record of the collection. cas 1: the number of meshes and every mesh whole;
  // cas 2: the variable state of every mesh, then the four groups of volume integrals and
  // statistics (each entry: value at t, current value). Another cas is left to the meshes.
  void Ecriture_base_info(std::ostream& sort, int cas);
  // The collection's part of the XML schema of the command file: the types of a pair of
  // integers and of a mesh (global types), the element "LesMaillages" (command file).
  void SchemaXML_LesMaillages(std::ostream& sort, Enum_IO_XML enu) const;
  // Reads it back. cas 1 into a collection without mesh: the meshes are rebuilt in the
  // order of the record; cas 2 onto the meshes in place, as many as the record holds. An
  // integral or statistic the collection does not hold is appended without reference,
  // published and never recomputed; every entry read is published. Any inconsistency, or
  // another cas, stops the run.
  void Lecture_base_info(std::istream& ent, int cas);
  // Every node carrying X1 gets V1.. (GAMMA1..) up to the dimension, value 0 and status
  // s; in an axisymmetric 3D problem the third is out of service whatever s. Accelerations
  // also make the mechanical elements' metrics hold accelerations.
  // The velocities put the nodal thicknesses (EPAIS unknowns) out of the position family:
  // without inertia they are no unknown of the time scheme, and the calculation sets them
  // from the equilibrium of the thickness (Epaisseurs_condensees).
  void Plus_Les_ddl_Vitesse(Enum_boolddl s);
  // True once the nodal thicknesses left the position family: every activation of X1 then
  // leaves EPAIS out of service and the transfers of X1 leave it out.
  bool Epaisseurs_condensees() const { return epaisseurs_condensees; }
  void Plus_Les_ddl_Acceleration(Enum_boolddl s);
  // Smallest edge over wave speed at temps over the mechanical elements; 1e16 without one.
  double Longueur_arrete_mini_sur_c(Enum_dure temps);
  // Mode (0: nothing changes) and coefficients of the bulk viscosity of mechanical elements.
  void Init_bulk_viscosity(int mode, const DeuxDoubles& coef);
  // Every node takes the statuses of t, each widened to its family in the dimension.
  void ChangeToutesLesConditions(const Tableau<Ddl>& t);
  // Every node: the members of combination cas take the status of e, or the status s.
  void ChangeStatut(int cas, Enum_ddl e);
  void ChangeStatut(int cas, Enum_boolddl s);
  // Every node: the families of the kinds that represent the physics take status s.
  void Libere_Ddl_representatifs_des_physiques(Enum_boolddl s);
  // Smallest and largest coordinates of mesh nbmail (a wrong number stops), of all meshes
  // (two empty vectors without a node).
  Tableau<Vecteur> Taille_boite(int nbmail);
  Tableau<Vecteur> Taille_boite();
  // Boxes at temps of the elements that have boundaries, then of every boundary element.
  void Mise_a_jour_boite_encombrement_elem_front(Enum_dure temps);
  // Per mesh, its node -> elements index (built once by the mesh); valid until the
  // meshes change.
  const Tableau<const Tableau<List_io<Element*> >*>& Indice();
  // Every element gets the level of accurate computation.
  void Drapeau_preparation_calcul_precis(int niveau);
  // ---- orientation of elements
  // Prints the number of meshes; cas -1: each mesh checks its orientation in place; cas 1,
  // 2, 3: each mesh present on entry is copied, with its references, into a new mesh named
  // with "_nevez", whose elements are re-oriented by the case (Maillage::
  // Modif_orientation_element). Another case stops.
  void Modif_orientation_element(int cas, LesReferences* lesRef);
  // ---- interactive reference builder
  // Prints the number of meshes, then runs the reference builder of each mesh in turn
  // (Maillage::CreationInteractiveListesRef); new references go into lesRef.
  void CreationInteractiveListesRef(LesReferences* lesRef);

  // ---- extrusion of 2D meshes into 3D meshes
  // A plane mesh of triangles and quadrangles (3D problem) is swept along a direction over a
  // thickness, in layers of equal height: a triangle gives a pentahedron, a quadrangle a
  // hexahedron, of the same interpolation: 3 -> 6 nodes (PENTAEDRE LINEAIRE), 4 -> 8
  // (HEXAEDRE LINEAIRE), 8 -> 20 (HEXAEDRE QUADRATIQUE), 9 -> 27 (HEXAEDRE QUADRACOMPL),
  // 6 -> 15 (PENTAEDRE QUADRATIQUE), or 6 -> 18 (PENTAEDRE QUADRACOMPL) in a mesh that holds
  // 9-node quadrangles, so that the side faces of neighbours match. The new element keeps
  // the problem type of the 2D element, in the standard variant, except the 27-node
  // hexahedron, in its 27-point variant (with 8 points its stiffness is singular).
  // Default direction: the unit normal of the mesh plane, turned so that its largest
  // component is positive (+z for a mesh of the xy plane); the mesh must then be plane. A
  // given direction sweeps any surface mesh that no element is parallel to.
  // Orientation: each element is swept so that its own normal points along the direction
  // or against it; either way the volume element is numbered so that its Jacobian is
  // positive (checked at every integration point: a mesh failing it is not extruded).
  // Numbering: the source's nodes keep their numbers (level 0), then the nodes of each
  // level follow, level by level from the base (quadratic meshes have a middle level in
  // each layer, holding only the nodes the middle of a volume element needs); elements
  // layer by layer, element e of layer k numbered (k-1) E + e.
  // References of the new mesh: each node reference names its nodes at every level; each
  // element reference its elements of every layer; each edge reference "A_x" becomes the
  // face reference "F_x" of the side faces swept by its edges; "N_tout" and "E_tout" hold
  // everything; new are "N_bas", "N_haut" (nodes of the first and last level) and "F_bas",
  // "F_haut" (faces at the base and at the top). A name already taken gets "_1" (then
  // "_1_1" ...). Other kinds of references are not carried (listed in a message).
  struct ParaExtrusion
  {
    double epaisseur = 1.;        // total thickness, > 0
    int nb_couches = 1;           // number of layers, >= 1
    bool normale = true;          // direction: the normal of the mesh plane
    double direction[3] = {0., 0., 1.};  // else this one (not zero; normalised when used)
  };
  // Largest number of layers accepted.
  static constexpr int nb_couches_maxi = 100000;
  // Asks the parameters on the console (thickness, layers, direction); an empty answer or
  // the end of input takes the default shown; a refused answer is asked again.
  static ParaExtrusion Lecture_para_extrusion();
  // Console dialogue, then extrusion of every 2D mesh present on entry, each into a new
  // mesh named after it with "_nevez", numbered after the current count in source order.
  // Without a 3D problem or without a 2D mesh nothing is done (message).
  void CreeMaillageExtrusion2D3D(LesReferences* lesRef);
  // Extrusion of mesh i with para; returns the new mesh's number, 0 when mesh i is not
  // extruded (message: not a 2D mesh, no such 3D kind, not plane without a direction,
  // element parallel to the direction, negative Jacobian). Nothing changes in that case.
  int Extrusion2D3D(int i, const ParaExtrusion& para, LesReferences& lesRef);

  // ---- SFE shell meshes
  // Each mesh made of triangles gets a derived copy turned into SFE shells through the
  // console dialogue of Maillage::CreationMaillageSFE; a copy the dialogue leaves in
  // triangles is deleted. Uses the collection's reference store.
  void CreationMaillageSFE();
  // ---- interactive command file and reset of node quantities
  // Console dialogue of the -n mode: writes the mesh sections (inclusion of mesh files
  // with their treatments, fusion with the previous mesh, a commented example, the slave
  // meshes) into the command file being built. Mesh 1 is created (slot 1, name ".") and
  // does the work of each mesh; nbMaillageTotal is 1 after any choice that wrote a mesh.
  // Ends at "f", "0" or the end of input.
  void Info_commande_lesMaillages();
  // Every node of every mesh: the typed quantity of each identifier of the list (values
  // ignored) or of the one identifier back to the default of its kind. A node lacking one
  // stops the run.
  void Init_par_defaut_conteneurs(List_io<TypeQuelconque>& liste);
  void Init_par_defaut_conteneurs(TypeQuelconque_enum_etendu enuTypeQuelconque);

 private:
  Tableau<Maillage*> tabMaillage;          // slot i: mesh i (owned); null above nbMaillageTotal
  std::map<std::string, int> mapNomMail;   // mesh name -> number; shared with meshes and references
  int pasAllocation;                       // growth step of tabMaillage
  int nbMaillageTotal;                     // number of meshes held
  bool epaisseurs_condensees = false;      // EPAIS out of the position family (dynamics)
  int nbMaillageAlloue;                    // size of tabMaillage
  UtilLecture* entreePrinc;                // command-file reader; not owned
  ParaGlob* paraGlob;                      // global parameters; not owned
  LesReferences* lesRef;                   // reference store; not owned
  int domEsclave;                          // slave meshes are 1..domEsclave; 0 when none

  // Four groups of integrals and statistics: current value, value at t, reference (null
  // for an entry created by a restart), all three of one size and index.
  Tableau<TypeQuelconque> integ_vol_typeQuel, integ_vol_typeQuel_t;      // volume integrals
  Tableau<const Reference*> ref_integ_vol;                               // not owned
  Tableau<TypeQuelconque> integ_vol_t_typeQuel, integ_vol_t_typeQuel_t;  // cumulated in time
  Tableau<const Reference*> ref_integ_vol_t;                             // not owned
  Tableau<TypeQuelconque> statistique_typeQuel, statistique_typeQuel_t;  // statistics over nodes
  Tableau<const Reference*> ref_statistique;                             // not owned
  Tableau<Ddl_enum_etendu> pour_statistique_de_ddl;                      // what each is about
  Tableau<TypeQuelconque> statistique_t_typeQuel, statistique_t_typeQuel_t;  // cumulated in time
  Tableau<const Reference*> ref_statistique_t;                           // not owned
  Tableau<Ddl_enum_etendu> pour_statistique_t_de_ddl;

  std::list<Enum_ddl> ddl_representatifs_des_physiques;  // sorted, no repeats
  std::list<EnumElemTypeProblem> types_de_problemes;     // sorted, no repeats
  // Per mesh, pointers into the mesh's own boundary data (owned by the meshes).
  Tableau<std::list<Front>*> listFrontiere;              // boundary elements
  Tableau<Tableau<Noeud*>*> tt_noeud_front;              // boundary nodes
  Tableau<std::list<Front>*> listFront_ligne_3D;         // edge boundaries in 3D
  Tableau<const Tableau<List_io<Element*> >*> tt_indice;  // node -> elements using it
  Tableau<Tableau<Posi_ddl_noeud> > t_i_n;               // per case: global position -> ddl
  int nb_cas_assemblage;                                 // cases created so far

  // Creates mesh n in slot n (growing the table when needed), lets it read itself and
  // the treatments that follow it.
  void Lecture_un_maillage(int n);
  // Stops the run when an entry of t_i_n(n) names a node beyond its mesh.
  void Verif_t_i_n(int n, const char* entete, const char* indice) const;
  // The node an entry of the reverse table names.
  Noeud& Noeud_de(const Posi_ddl_noeud& p) const;
  // Family activation of e at every node, in or out of service.
  void Service_type_ddl(Enum_ddl e, bool en_service);
  // Commit or roll-back of the four groups of integrals and statistics.
  void Publie_groupes(bool commit);

  // ---- quantities at nodes and elements for output
  // Mesh i; a number outside 1..nbMaillageTotal stops the run.
  Maillage& Maillage_num(int i, const char* methode) const;
  // ---- boundaries of all meshes, error per element and external data
  // Per mesh: true once it has received external data (its unknowns were zeroed then).
  // Grown with false entries for meshes created after the first external data.
  Tableau<bool> indicTravail_t;
  // Number of the mesh of that name, tried in mesh order; an unknown name prints the
  // reader's diagnostics and throws UtilLecture::ErrNouvelleDonnee(-1).
  int Maillage_donnees_externes(const std::string& nom_maillage) const;
  // First external data for mesh i: its nodes work at t only, its unknowns are zeroed.
  void Prepare_donnees_externes(int i);

  // ---- creating, merging, deleting and deriving meshes
  // Grows tabMaillage by the growth step until it holds n meshes.
  void Agrandit_table(int n);
  // base + "_nevez", appended again while a mesh has the name.
  std::string Nom_derive(const std::string& base) const;
  // Copies every reference of mesh source to mesh cible.
  static void Copie_references(int source, int cible, LesReferences& refs);
  // Stores a copy of mesh i as mesh count + 1 under the name nom, with copies of its
  // references; returns it.
  Maillage& Stocke_copie(int i, const std::string& nom, LesReferences& refs);
  // Derived copy of each mesh that qualifies, converted by transfo.
  void Derive_par_genre(LesReferences* refs, bool (Maillage::*qualifie)() const,
                        void (Maillage::*transfo)(LesReferences&));
  // Before mesh a goes: the entries of the integrals and statistics over its references
  // are dropped (null reference, skipped as restart entries are).
  void Oublie_maillage(int a);
  // On "fusion_avec_le_maillage_precedent_" after mesh n (the last): mesh n-1 receives
  // copies of its nodes, elements and references, mesh n is deleted, then the treatments
  // that follow apply to the merged mesh.
  void Fusion_avec_le_precedent();
  // ---- global renumbering
  // After a renumbering of the nodes of some mesh: drops the collection's tables pointing
  // into the meshes' boundaries and node indexes, which the meshes released.
  void Oublie_donnees_derivees();
};

#endif
