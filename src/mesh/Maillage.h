#ifndef MAILLAGE_H
#define MAILLAGE_H

// One mesh of a calculation: its name and number, its nodes and elements (owned), the
// problem types of its elements, and the node-to-element index. Reads itself from the
// .kor format and writes itself back as a .kor file and a .lis file.
//
// Node number = slot in the node table, element number = slot in the element table: every
// operation that fills the tables keeps this, renumbering an object (with a warning)
// rather than breaking it.

#include <iosfwd>
#include <list>
#include <map>
#include <string>
#include <vector>

#include "boundary/Front.h"
#include "containers/List_io.h"
#include "containers/Tableau.h"
#include "enums/EnumElemTypeProblem.h"
#include "enums/Enum_ddl.h"
#include "enums/Enum_dure.h"
#include "enums/Enum_geom.h"
#include "enums/Enum_interpol.h"
#include "enums/Enum_IO_XML.h"

class Cercle;
class Coordonnee;
class Cylindre;
class Ddl_enum_etendu;
class Droite;
class Element;
class LesReferences;
class Nb_assemb;
class Noeud;
class Plan;
class Reference;
class Sphere;
class TypeQuelconque;
class UtilLecture;
class Vecteur;

class Maillage
{
 public:
  // An empty mesh of number nmail and dimension dim (no test); nom "." asks for a generated
  // name. listeNomMail is the name-to-number map of every mesh: borrowed, it must outlive
  // the mesh.
  Maillage(std::map<std::string, int>& listeNomMail, int nmail, int dim, const std::string& nom);
  // A mesh with nbNoeud empty node slots and nbElement empty element slots.
  Maillage(std::map<std::string, int>& listeNomMail, int dim, int nbNoeud, int nbElement, int nmail,
           const std::string& nom);
  // A mesh made of the given nodes and elements, which it then owns. A number or a name
  // already used by another mesh is refused.
  Maillage(std::map<std::string, int>& listeNomMail, int dim, std::list<Noeud*>& noeuds,
           std::list<Element*> elements, int nmail, const std::string& nom);
  // A copy of autre (new nodes, new elements) under a new number and a new, unused name.
  Maillage(std::map<std::string, int>& listeNomMail, int nmail, const std::string& nom, const Maillage& autre);
  // Never used: two meshes would own the same nodes and elements.
  Maillage(const Maillage&) = delete;
  Maillage& operator=(const Maillage&) = delete;
  // Deletes the nodes and elements unless ownership was given up.
  ~Maillage();

  // ---- accessors (1-based; an index out of the table stops the run)
  int Num_maillage() const { return idmail; }
  const std::string& NomDuMaillage() const { return nomDuMaillage; }
  int Dimension() const { return dimension; }
  int Nombre_noeud() const { return tab_noeud.Taille(); }
  Noeud& Noeud_mail(int i) const { return *tab_noeud(i); }
  int Nombre_element() const { return tab_element.Taille(); }
  Element& Element_mail(int i) const { return *tab_element(i); }
  // The node table; valid until the next change of the table.
  const Tableau<Noeud*>& Tab_noeud() const { return tab_noeud; }
  const Tableau<EnumElemTypeProblem>& Types_de_problemes() const { return types_de_problemes; }
  const Tableau<Enum_ddl>& Ddl_representatifs_des_physiques() const { return ddl_representatifs_des_physiques; }
  // After this the destructor leaves the nodes and elements alive (another owner has them).
  void Preparation_destruction_avec_conservation_noeuds_elements() { detruire_les_noeuds_et_elements = false; }

  // ---- tables
  // Resize to n slots, keeping the first entries; new slots are empty; objects of removed
  // slots are not deleted.
  void Change_nb_noeud(int n);
  void Change_nb_element(int n);
  // Places the node (element) at the slot of its number, or, when the slot is taken, at a
  // new last slot with its number changed (warning). Takes ownership.
  void Affectation_noeud(Noeud& noeud);
  void Affectation_element(Element& element);
  // New name (unused) and number of the mesh in the map; nodes and elements keep theirs.
  void ChangeNomNumeroMaillage(const std::string& nom, int num);

  // ---- node-to-element index
  // Builds, for each node number, the elements holding it, each once, in table order.
  void Calcul_indice();
  // The index, built first when it has no slot; valid until the next change of the tables.
  const Tableau<List_io<Element*> >& Indice();
  // Releases the index (the next Indice() rebuilds it).
  void Libere_indice() { indice.Libere(); }

  // ---- band width and fixed coordinates
  // Half band width (demi) and band width (total = 2 demi - 1) of the matrix assembled for
  // the case casAss: over each pair of nodes of one element, the distance of their first
  // positions plus the active count of the later node. Without elements: 0 and -1.
  void Largeur_Bande(int& demi, int& total, const Nb_assemb& casAss) const;
  // True when every node holds all its coordinates (as many as the problem dimension) and
  // all are fixed; false at the first node lacking one or with a free one.
  bool Tous_Xi_fixes(const Nb_assemb& casAss) const;

  // ---- unreferenced nodes, merging of close nodes and superposed elements
  // Each removal renumbers what remains (slot i holds number i), updates the mesh's
  // references, rebuilds "N_tout" / "E_tout", releases the node-to-element index and clears
  // the boundary tables of the elements whose nodes changed.
  // When the current record holds "suppression_noeud_non_references_": next record, then
  // SuppressionNoeudNonReferencer.
  void LectureEtSuppressionNoeudNonReferencer(UtilLecture* entreePrinc, LesReferences& lesRef);
  // Deletes the nodes no element uses; the others keep their relative order.
  void SuppressionNoeudNonReferencer(LesReferences& lesRef);
  // When the current record holds "creation_ref_noeud_non_references_": next record, then
  // CreationRefNoeudNonReferencer.
  void LectureEtCreationRefNoeudNonReferencer(UtilLecture* entreePrinc, LesReferences& lesRef);
  // Gathers the nodes no element uses in the node reference "N_noeud_libre" (none: no reference).
  void CreationRefNoeudNonReferencer(LesReferences& lesRef);
  // Prints a warning for each node no element uses.
  void AffichageNoeudNonReferencer() const;
  // Readers of "fusion_noeuds_proches_ <distance>" and "fusion_elements_superposes_": when
  // the current record holds the keyword, read it, move to the next record, then treat.
  void LectureEtCollapse_noeuds_proches(UtilLecture* entreePrinc, LesReferences& lesRef);
  void LectureEtCollapse_element_superpose(UtilLecture* entreePrinc, LesReferences& lesRef);
  // Merges every node into the first node met closer than distance (initial coordinates),
  // unless one element holds both; the survivor keeps its coordinates and gains the other's
  // degrees of freedom.
  void Collapse_noeuds_proches(double distance, LesReferences& lesRef);
  // Removes every element superposed on a lower-numbered one (same kind, same nodes);
  // references name the survivor instead.
  void Collapse_element_superpose(LesReferences& lesRef);

  // Prints the mesh on standard output: name, dimension, problem types, nodes, elements,
  // then the boundary (empty until it is built).
  void Affiche() const;
  // True when every node and element passes its own completeness test; prints each failure.
  bool Complet();
  // Why element el cannot be computed from its initial geometry (empty when it can): a
  // node given twice, two nodes at one place, a zero Jacobian at a point of its rule (flat
  // or crushed), a negative Jacobian at every point (turned inside out), an axisymmetric
  // integration point on the axis.
  std::string Defaut_geometrie_element(const Element& el) const;
  // Prints the mesh's name, the number, the kind and the fault of every element that has
  // one (the first 20 of them), then stops the run; does nothing when there is none.
  void Verif_geometrie_elements() const;

  // ---- .kor format
  // Reads one mesh from the current record on (the mesh must be empty, as built by the
  // first constructor); on return the current record is the first record after the mesh.
  void LectureMaillage(UtilLecture* entreePrinc, LesReferences& lesRef);
  // Reads the head of the record of element j (of nbe declared): number, geometry,
  // interpolation, then the optional problem type (default MECA_SOLIDE_DEFORMABLE) and
  // variant word (default ""). A record that does not begin with a number, or a word that
  // names no geometry, interpolation or problem type, is a read error naming the record.
  void Lecture_info_1element(UtilLecture* entreePrinc, int j, int nbe, int& num, Enum_geom& geom,
                             Enum_interpol& interpol, EnumElemTypeProblem& typePb, std::string& info) const;
  // Writes <name>.kor (coordinates at time temps) in the working directory, then has lesRef
  // write <name>.lis.
  void Affiche_dans_kor_lis(LesReferences& lesRef, Enum_dure temps);
  // Schema of a mesh for the XML schema of the command file: the node type and the
  // "Maillage" type in the global types' section, nothing in the others.
  static void SchemaXML_Maillages(std::ostream& sort, Enum_IO_XML enu);

  // ---- restart record
  // Writes the record of case cas: 1 the whole mesh, 2 the values of one increment.
  void Ecriture_base_info(std::ostream& sort, int cas);
  // Reads the record of case cas: case 1 into a mesh as built by the first constructor
  // (empty), case 2 into the mesh that case 1 built.
  void Lecture_base_info(std::istream& ent, int cas);

  // True when a mesh name may become a file name in the run folder: not empty, printable
  // ASCII only, no '/', no '\\', no "..", no leading '-'.
  static bool Nom_maillage_sur(const std::string& nom);

  // ---- band-width reduction by Cuthill-McKee renumbering
  // Neighbour lists are sorted by (mesh number, node number), so a numbering never depends
  // on where the nodes sit in memory. A linear condition enters only through its nodes: the
  // tables `liaisons` hold the nodes of each condition (every node of a table is a neighbour
  // of every other one); an empty table when there is none.
  // A node with its degree; orders by degree only.
  struct Noeud_degre
  {
    Noeud* noe = nullptr;
    int degre = 0;
    bool operator<(const Noeud_degre& b) const { return degre < b.degre; }
  };
  // When the record holds "renumerotation_des_noeuds_": moves to the next record and
  // renumbers the mesh; prints a warning when the numbering is unchanged.
  void LectureEtRenumerotation(UtilLecture* entreePrinc, LesReferences& lesRef);
  // Renumbers the nodes (table, numbers and node references of this mesh) when that lowers
  // the half band width; true when a new numbering was adopted. Without elements, or when
  // a node cannot be reached from the start node, nothing changes and the result is false.
  bool Renumerotation(LesReferences& lesRef, const Tableau<Tableau<Noeud*> >& liaisons = Tableau<Tableau<Noeud*> >());
  // Nodes of the element faces (edges for surface elements, every node for lines) that
  // belong to one element only, by increasing number: for a mesh of volume elements, the
  // nodes of its exterior boundary, found from the connectivity alone.
  Tableau<Noeud*> Noeuds_de_frontiere() const;
  // True when the mesh has elements and all of them are volume elements.
  bool Que_des_volumes() const;
  // The building blocks work on any nodes numbered 1..n, n = noeuds.Taille().
  // Pseudo-peripheral start node (Gibbs) among the nodes of the tables of `frontieres`;
  // fills the neighbour table and the start's level structure. ok is false (and the node
  // may be null) when no start could be found or some node is unreachable.
  static Noeud* Point_de_depart(const Tableau<Element*>& elements, const Tableau<Noeud*>& noeuds,
                                const Tableau<const Tableau<Noeud*>*>& frontieres, Tableau<List_io<Noeud*> >& voisins,
                                std::list<std::list<Noeud_degre> >& descendance,
                                const Tableau<Tableau<Noeud*> >& liaisons, bool& ok);
  // Neighbour table: node i -> every node sharing an element or a condition with it, itself
  // included, each once, sorted. ok false only at print level > 3 when a node has none.
  static void Voisins(const Tableau<Element*>& elements, const Tableau<Noeud*>& noeuds,
                      Tableau<List_io<Noeud*> >& voisins, const Tableau<Tableau<Noeud*> >& liaisons, bool& ok);
  // Level structure of racine: the farthest level first, level 1 last, racine not in it.
  // ok is false when some of the n nodes is not reached.
  static void Descendance(int n, Noeud* racine, const Tableau<List_io<Noeud*> >& voisins,
                          std::list<std::list<Noeud_degre> >& descendance, bool& ok);
  // New order: position i holds the node that is to get number i.
  static Tableau<Noeud*> Cuthill_Mac_Kee(int n, Noeud* depart, const Tableau<List_io<Noeud*> >& voisins,
                                         std::list<std::list<Noeud_degre> >& descendance);
  // Largest difference of the numbers of two nodes of one element; 0 without elements.
  static int LargeurBandeEnNoeuds(const Tableau<Element*>& elements);

  // ---- node containers, forced degrees of freedom, initial rigid motions, treatment loop
  // Containers at the nodes for quantities brought from the elements: each node counts the
  // contributions it receives through its modifying accesses, so that the end of a
  // transfer divides each sum by its number of contributions. In the tables of typed
  // quantity lists, a null entry stands for an empty list.
  // Adds the extended degrees of freedom and copies of the typed quantities of lists 1 and
  // 2 of tabQ to every node, then sets all the node's counters to 0.
  void AjoutConteneurAuNoeud(const List_io<Ddl_enum_etendu>& lienu, const Tableau<List_io<TypeQuelconque>*>& tabQ);
  // Adds one typed quantity to every node, then sets its typed-quantity counters to 0.
  void AjoutConteneurAuNoeud(TypeQuelconque& q);
  // Adds the extended degrees of freedom to every node, each listed counter set to 0.
  void AjoutConteneurAuNoeud(const List_io<Ddl_enum_etendu>& lienu);
  // Before a transfer: at every node the listed extended degrees of freedom and every typed
  // quantity of the non-null lists of tabQ get the value 0 and the counter 0 (cas unused).
  void InitUpdateAuNoeud(const List_io<Ddl_enum_etendu>& lienu, const Tableau<List_io<TypeQuelconque>*>& tabQ,
                         int cas);
  // The listed extended degrees of freedom to 0 at every node, then all its extended
  // counters to 0.
  void InitUpdateAuNoeud(const List_io<Ddl_enum_etendu>& lienu);
  void InitUpdateAuNoeud(const Ddl_enum_etendu& e);
  // End of a transfer (only cas 1 exists, any other stops): each listed value at every
  // node is divided by its number of contributions (1 when it received none).
  void FinTransfertPtIntegAuNoeud(const List_io<Ddl_enum_etendu>& lienu,
                                  const Tableau<List_io<TypeQuelconque>*>& tabQ, int cas);
  // The same for one extended degree of freedom.
  void MoyenneCompteurAuNoeud(const Ddl_enum_etendu& e);
  // Sets enu to val at time temps (TEMPS_0, TEMPS_t or TEMPS_tdt; any other does nothing)
  // at every node that has it; with tout_dim, a kind whose components follow the dimension
  // brings the next kinds of its family along (enu+1 in 2D, enu+1 and enu+2 in 3D).
  void Force_Ddl_aux_noeuds_a_une_valeur(Enum_ddl enu, const double& val, Enum_dure temps, bool tout_dim);
  // Each entry of tab to 0, through the modifying access, at every node that has it.
  void Force_Ddl_etendu_aux_noeuds_a_zero(const Tableau<Ddl_enum_etendu>& tab);
  // Coordinates at t and t+dt of every node become copies of the initial ones.
  void Init_Xi_t_et_tdt_de_0();
  // Nothing to update: kept for the mesh reader, which calls it at the end of a mesh.
  void Mise_a_jour_type_pb_type_associe_ddl() {}
  // When the record holds "def_mouvement_solide_initiaux_", moves to the next record; then
  // reads a rigid-motion block when one starts there and applies it to the initial
  // coordinates of every node (those at t and t+dt unchanged); the reader is left on the
  // record after the block. A centre node outside the mesh stops the run; one of another
  // mesh is ignored with a message.
  void Lecture_des_mouvements_solides(UtilLecture* entreePrinc);
  // Treatments that follow a mesh in the command file, applied in the order of their
  // records while the current record holds one of their keywords; then the mesh's
  // references are verified. On return the current record is the first that holds none.
  void LectureEtApplicationAffinage(UtilLecture* entreePrinc, LesReferences& lesRef);
  // Reader of "suppression_elements_2noeuds_tres_proches_ <distance>".
  void LectureEtSup_Elem_noeudsConfondu(UtilLecture* entreePrinc, LesReferences& lesRef);

  // ---- boundaries and neighbours, automatic boundary references, reference check
  // Element number with one of its faces, edges or integration points; lists of them are
  // sorted with < and made unique with ==.
  struct NBelemEtFace
  {
    int nbElem = 0;  // element number
    int nbFace = 0;  // face number within the element
    bool operator==(const NBelemEtFace& b) const { return nbElem == b.nbElem && nbFace == b.nbFace; }
    bool operator<(const NBelemEtFace& b) const { return nbElem != b.nbElem ? nbElem < b.nbElem : nbFace < b.nbFace; }
    bool operator>(const NBelemEtFace& b) const { return b < *this; }
  };
  struct NBelemEtArete
  {
    int nbElem = 0;   // element number
    int nbArete = 0;  // edge number within the element
    bool operator==(const NBelemEtArete& b) const { return nbElem == b.nbElem && nbArete == b.nbArete; }
    bool operator<(const NBelemEtArete& b) const
    {
      return nbElem != b.nbElem ? nbElem < b.nbElem : nbArete < b.nbArete;
    }
    bool operator>(const NBelemEtArete& b) const { return b < *this; }
  };
  struct NBelemEtptInteg
  {
    int nbElem = 0;     // element number
    int nbPtInteg = 0;  // integration point number
    bool operator==(const NBelemEtptInteg& b) const { return nbElem == b.nbElem && nbPtInteg == b.nbPtInteg; }
    bool operator<(const NBelemEtptInteg& b) const
    {
      return nbElem != b.nbElem ? nbElem < b.nbElem : nbPtInteg < b.nbPtInteg;
    }
    bool operator>(const NBelemEtptInteg& b) const { return b < *this; }
  };
  // No equality: only ordered.
  struct NBelemFAEtptInteg
  {
    int nbElem = 0;     // element number
    int nbFA = 0;       // face or edge number
    int nbPtInteg = 0;  // integration point number
    bool operator<(const NBelemFAEtptInteg& b) const
    {
      if (nbElem != b.nbElem) return nbElem < b.nbElem;
      if (nbFA != b.nbFA) return nbFA < b.nbFA;
      return nbPtInteg < b.nbPtInteg;
    }
    bool operator>(const NBelemFAEtptInteg& b) const { return b < *this; }
  };

  // The exterior boundary: every boundary element (face, edge or point, as the element
  // kinds give them) that belongs to one element only becomes a Front of ListFront(), with
  // its neighbours (the exterior Fronts sharing one of its own edges or ends); the nodes on
  // it fill Tab_noeud_front(). The elements' own boundary tables keep only their exterior
  // entries. The results are snapshots: any change of nodes or elements clears them.
  void CreeElemFront();
  // Neighbours of every Front of ListFront() (called by CreeElemFront).
  void MitoyenFront();
  // In a 3D problem that is not axisymmetric: every edge of every volume element owning an
  // exterior face, once per element (the boundary is built first when empty). Otherwise
  // nothing is done.
  void CreeListFrontiere_ligne_3D();
  // For each element, one Front per entry of its (rebuilt, complete) boundary table, whose
  // neighbours are the same boundary seen from the other elements; none on the exterior.
  void Calcul_tous_les_front_et_leurs_mitoyens();
  // Kept for the callers; does nothing.
  void OrdonancementDesLigne() {}
  // The results; valid until the next builder call or change of the mesh (the Fronts point
  // to each other and to the elements).
  std::list<Front>& ListFront() { return listFrontiere; }
  const std::list<Front>& ListFront() const { return listFrontiere; }
  Tableau<Noeud*>& Tab_noeud_front() { return tab_noeud_front; }
  const Tableau<Noeud*>& Tab_noeud_front() const { return tab_noeud_front; }
  std::list<Front>& ListFront_ligne_3D() { return listFrontiere_ligne_3D; }
  const std::list<Front>& ListFront_ligne_3D() const { return listFrontiere_ligne_3D; }
  const Tableau<Tableau<Front> >& Mitoyen_de_chaque_element() const { return mitoyen_de_chaque_element; }
  // Node-to-Front index: for node i, the Fronts of ListFront() holding it, each once, in list order.
  void Calcul_indice_NFr();
  // The index, built first when it has no slot; valid until the next change of ListFront().
  const Tableau<List_io<Front*> >& Indice_NFr();

  // When the current record holds "def_auto_ref_frontiere_": next record, then
  // CreationRefFrontiere(lesRef).
  void CreationRefFrontiere(UtilLecture* entreePrinc, LesReferences& lesRef);
  // Creates those of the references "N_tout_front" (boundary nodes), "E_front" (elements
  // owning a boundary), "F_front" (exterior faces), "A_front" and "N_A_front" (exterior
  // edges and their nodes) that do not exist yet; builds the boundary when it is empty.
  void CreationRefFrontiere(LesReferences& lesRef);
  // Checks that every node, element, face and edge reference of this mesh names existing
  // entities; stops the run with a message at the first fault.
  void VerifReference(LesReferences& lesRef);
  // New number of the mesh, of its nodes and elements and of its entry in the name map;
  // references are not touched.
  void Change_numero_maillage(int nouveau);
  // Deletes the elements having two nodes closer than distance (initial coordinates):
  // two-node elements, and triangles with a short edge together with the triangles across
  // it; references follow, "E_tout" is rebuilt; nodes are kept.
  void Sup_Elem_noeudsConfondu(double distance, LesReferences& lesRef);

  // ---- geometric queries
  // Number of the node nearest to M with its initial coordinates (at t, at t+dt); on equal
  // distances the larger number wins; 0 without nodes. A node lacking the coordinates of
  // the time stops the run.
  int Noeud_le_plus_proche_0(const Coordonnee& M) const;
  int Noeud_le_plus_proche_t(const Coordonnee& M) const;
  int Noeud_le_plus_proche_tdt(const Coordonnee& M) const;
  // The first element (table order) containing M at temps, with its integration point
  // nearest to M for the kind of the first entry of lis; the point is -1 when an entry of
  // lis has no point of that number (the quantities do not share one scheme). (0, 0) when
  // no element contains M, for an empty lis or a time other than the three.
  NBelemEtptInteg Element_le_plus_proche(Enum_dure temps, const List_io<Ddl_enum_etendu>& lis, const Coordonnee& M);
  // The element whose centroid (mean of its nodes at temps) is nearest to M, the first one
  // on equal distances; null without elements.
  Element* Centre_de_Gravite_Element_le_plus_proche(Enum_dure temps, const Coordonnee& M);
  // Largest change of a node coordinate between t and t+dt (0 for a node lacking either).
  double Max_var_dep_t_a_tdt() const;
  // Smallest spacing of two nodes of one element at temps, the spacing being the largest
  // absolute component of their difference; 1e16 without elements.
  double Min_dist2Noeud_des_elements(Enum_dure temps) const;
  // Lower and upper corner (mesh dimension) of the box holding the origin and every node
  // at 0, t and t+dt (the times it has), computed anew at each call; two empty vectors
  // without nodes.
  Tableau<Vecteur> Taille_boiteMail() const;

  // ---- nodal normals
  // Each node holds four coordinate quantities of the problem's dimension (associated kind
  // EPS11): NN_SURF_t0 and NN_SURF_t, unit mean normal of the surface elements holding the
  // node (3D only), and N_FRONT_t0 and N_FRONT_t, unit mean normal of the exterior Fronts
  // holding it (the boundary must have been built, CreeElemFront). A zero vector means no
  // normal at the node; a normal whose contributions cancel stays zero. Boundary nodes
  // left without a normal get a warning: each named at t0, then once for the run with their
  // count at the first update that finds them. An element or Front that cannot give its
  // normal stops the run.
  // Attaches the four quantities to the nodes lacking them, computes NN_SURF_t0 and
  // N_FRONT_t0 on the initial configuration and copies N_FRONT_t0 into N_FRONT_t on the
  // boundary nodes.
  void InitNormaleAuxNoeuds();
  // NN_SURF_t and N_FRONT_t from the configuration at t+dt (for the next increment).
  void MiseAjourNormaleAuxNoeuds_de_tdt_vers_T();
  // NN_SURF_t and N_FRONT_t from the configuration at t.
  void MiseAjourNormaleAuxNoeuds();

  // ---- interpolation conversions, sub-meshes, additions
  // A node created by a conversion and the new element that created it and holds it;
  // neither is owned. Comparisons read the nodes' initial coordinates.
  struct PosiEtNoeud
  {
    Noeud* noeud = nullptr;
    Element* elem = nullptr;
    PosiEtNoeud(Noeud* n, Element* e) : noeud(n), elem(e) {}
    // Distance at most ConstMath::unpeupetit.
    bool operator==(const PosiEtNoeud& a) const;
    // Some component differs (exactly).
    bool operator!=(const PosiEtNoeud& a) const;
    // Lexicographic order of the positions, in the dimension of the left one (1 to 3, else
    // the run stops); <= has its last level non-strict.
    bool operator<(const PosiEtNoeud& a) const;
    bool operator<=(const PosiEtNoeud& a) const;
    bool operator>(const PosiEtNoeud& a) const { return !(*this <= a); }
    bool operator>=(const PosiEtNoeud& a) const { return !(*this < a); }
  };
  // True when some element has the interpolation LINEAIRE (QUADRATIQUE).
  bool Contient_lineaire() const;
  bool Contient_quadratique_incomplet() const;
  // Replaces every LINEAIRE element by its QUADRATIQUE kind (every QUADRATIQUE one by its
  // QUADRACOMPL kind) under the same number. The new middle nodes are merged where they
  // coincide (1e-7) and each is numbered right after the old node whose number is the
  // mean of the old nodes it is built from; node references of this mesh follow the old
  // nodes, "N_tout" is rebuilt on every node. A missing kind stops the run before anything
  // has changed.
  void Transfo_lin_quadraIncomp(LesReferences& lesRef);
  void Transfo_quadraIncomp_quadraComp(LesReferences& lesRef);
  // Moves the middle node of every quadratic edge to the mid-chord point of the parabola
  // through the edge's three nodes (initial coordinates only); to the mid-chord when the
  // nodes are aligned or the middle node projects outside the chord.
  void RelocPtMilieuMailleQuadra();
  // Keeps only the elements of the element reference nom_ref of this mesh and their nodes,
  // renumbered in their old order; the references of the mesh follow.
  void Restreint_sous_maillage(LesReferences* lesRef, std::string nom_ref);
  // Appends the nodes of taN: a node of another mesh as a copy, the others themselves
  // (then owned by the mesh); a node already in the table is not added again. With lref,
  // its node references are carried over into lesRef (renamed "_1", "_2"... on a clash).
  void Ajout_de_Noeuds(const std::list<Noeud*>& taN, std::list<const Reference*>* lref, LesReferences* lesRef);
  // Appends the nodes of taN and the elements of taE (an element of another mesh as a
  // copy), reconnecting the elements to the nodes that stand for taN here; carries the
  // references of lref over (nodes, elements, faces, edges, element nodes, integration
  // points) and, with lesRef, rebuilds "E_tout" and "N_tout".
  void Ajout_elements_et_noeuds(const std::list<Noeud*>& taN, const std::list<Element*>& taE,
                                std::list<const Reference*>* lref, LesReferences* lesRef);

  // ---- transfers of element values to the nodes
  // Element e (of this mesh) adds the extrapolation of its integration-point values to the
  // containers of its nodes: val(p)(c) is quantity c of lienu at point p; one counted
  // contribution per node and quantity. cas is the extrapolation rule.
  void TransfertPtIntegAuNoeud(Element& e, const List_io<Ddl_enum_etendu>& lienu,
                               const Tableau<Tableau<double> >& val, int cas);
  // The same for typed quantities: one list per integration point, all of the same
  // quantities in the same order; liQ is a work list of items of those quantities.
  void TransfertPtIntegAuNoeud(Element& e, const Tableau<List_io<TypeQuelconque> >& val,
                               List_io<TypeQuelconque>& liQ, int cas);
  // Every element, in table order, adds its element-level values of lienu and liQ to the
  // containers of its nodes.
  void Accumul_aux_noeuds(const List_io<Ddl_enum_etendu>& lienu, List_io<TypeQuelconque>& liQ, int cas);
  // ---- tables for the mesh collection's merges
  // The element table; valid until the next change of the table.
  const Tableau<Element*>& Tab_element() const { return tab_element; }
  // ---- node order after a renumbering made outside the mesh
  // Once the node numbers were changed from outside (the numbers 1..n, each once): each
  // node moves to the slot of its number, and the data indexed by node numbers or built
  // on them (node-to-element index, boundaries) is released. Numbers that are not 1..n
  // stop the run, the table unchanged.
  void Ordonne_noeuds_selon_numeros();

  // ---- usual Cuthill-McKee order, for the mesh collection's renumbering
  // Nodes numbered in the order they are reached from depart, the unnumbered neighbours of
  // each node appended by increasing degree; position i holds the node to get number i.
  static Tableau<Noeud*> Cuthill_Mac_Kee_standard(int n, Noeud* depart, const Tableau<List_io<Noeud*> >& voisins);

  // ---- boundary set-up
  // CreeElemFront by building every boundary element of every element and deleting the
  // shared ones: same results. CreeElemFront takes this way when a mesh has elements other
  // than volumes of a 3D problem that is not axisymmetric.
  void CreeElemFront_toutes_faces();
  // ---- orientation of elements
  // By case: 1 each element inverts itself when its initial Jacobians are negative, -1 it
  // only reports it; 2 the dialogue of Orientation_mitoyens_dialogue; 3 the dialogue of
  // Orientation_via_rayon_dialogue. Another case stops.
  void Modif_orientation_element(int cas_orientation, LesReferences* lesRef);
  // Console dialogue (3D only, else Sortie(2)) collecting the point, the inversion and the
  // element reference, then Orientation_via_rayon. Ends without treatment on choice 4, or
  // at the end of input before the point and the zone are defined.
  void Orientation_via_rayon_dialogue(LesReferences& lesRef);
  // Each surface element of the element reference nom_ref is inverted (Modif_orient_elem(0))
  // unless its normal ((X2-X1) x (X3-X2), initial positions) points away from the point
  // along the ray from the point to its centroid (toward it with inverse); a coordinate k
  // with avec_G(k) is taken from the centroid (ray component 0). Other elements are left;
  // a reference that is not an element reference: message, nothing changes.
  void Orientation_via_rayon(const Tableau<bool>& avec_G, const Coordonnee& point, const std::string& nom_ref,
                             LesReferences& lesRef, bool inverse);
  // ---- propagation of an orientation across shared edges
  // Console dialogue: a root element (by number, or nearest to a point) whose orientation
  // is propagated to the neighbouring surface elements; each connected group gets an
  // element and a face reference. Ends at "f", "fin", "0", an empty answer or the end of input.
  void Orientation_mitoyens_dialogue(LesReferences& lesRef);
  // Every element unmarked, of sign 1.
  void Init_Orientation_elements_mitoyens_recursif();
  // One propagation from element num_racine (inverted first when inverse) across the line
  // boundaries whose normals make less than angle_maxi (radians); with exclure, marked
  // elements are never joined. nom "_": generated reference names. Needs the boundary
  // tables (Calcul_tous_les_front_et_leurs_mitoyens). Returns the unmarked elements, increasing.
  std::list<int> Orientation_elements_mitoyens_recursif(bool exclure, std::string& nom, int num_racine,
                                                        LesReferences& lesRef, double& angle_maxi, bool inverse);
  // Sign of element i after the propagations (1, or -1 once inverted) and its mark.
  double Signe_orientation(int i) const { return signe_orientation(i); }
  bool Elem_oriente(int i) const { return elem_oriente(i); }
  // ---- SFE shell meshes (Maillage_sfe.cc)
  // True when every element is a triangle (an empty mesh too); otherwise a warning and false.
  bool OKPourTransSfe() const;
  // Console dialogue (kind, integration, curvature limit), then every triangle replaced,
  // under its number, by an SFE element on its extended node table with the triangle's
  // thickness; elements too far from their neighbours' plane, or whose initial curvature
  // is abnormal, fall back to a simpler kind. Nodes and references are kept, the boundary
  // data is released. False, with the mesh unchanged, when the mesh is not made of
  // triangles or the console input ends before the answers.
  bool CreationMaillageSFE();
  // For each element, its p own nodes followed by the outer node across the edge opposite
  // vertex 1, 2, 3: the vertex of the neighbour (sharing that edge) whose normal is the
  // closest to the element's, the lowest number on a tie; on a border edge the element's
  // own vertex. marque(i) is 1 when a chosen neighbour of i makes more than about 30
  // degrees with it. Needs triangles in 3D with a nonzero initial area.
  void Tables_noeuds_sfe(int p, Tableau<Tableau<Noeud*> >& tab, Tableau<int>& marque) const;
  // ---- interactive command file
  // Console dialogue writing this mesh's part of the command file being built. cas 1: the
  // include records of a .kor (and .lis) file; cas 2: asks whether to include files or to
  // write a commented example (the example nodes and chosen example elements then fill
  // this mesh); cas 3: neither. Then the menu of treatments, unless the first answer was
  // "f" or the input ended before a file name. Each loop ends at "f", "0" or the end of
  // input.
  void Info_commande_Maillages(UtilLecture* entreePrinc, LesReferences& lesRef, int cas);
 private:
  // The example of the dialogue: this mesh emptied, then filled with the grid {1,2,3}^d
  // of nodes and the example elements chosen at the console, all written to the file.
  void Exemple_info_commande(UtilLecture* entreePrinc, LesReferences& lesRef);
  // Menu of the treatments that may follow a mesh, each chosen one written to sort.
  static void Traitements_info_commande(std::ostream& sort);
 private:
  Tableau<double> signe_orientation;            // per element: 1, -1 once inverted by a propagation
  Tableau<bool> elem_oriente;                   // per element: placed in a group
 private:
  int idmail;                                   // mesh number, >= 1 once in use
  std::string nomDuMaillage;                    // unique among the meshes
  std::map<std::string, int>* listeNomMail;     // name -> number of every mesh; not owned
  int dimension;                                // space dimension, 1 to 3
  Tableau<Noeud*> tab_noeud;                    // slot i: node number i; owned
  Tableau<Element*> tab_element;                // slot i: element number i; owned
  Tableau<List_io<Element*> > indice;           // node i -> elements holding it; empty when released
  Tableau<Enum_ddl> ddl_representatifs_des_physiques;  // parallel to types_de_problemes
  Tableau<EnumElemTypeProblem> types_de_problemes;     // in order of first appearance
  bool detruire_les_noeuds_et_elements;         // the destructor deletes nodes and elements

  // Applies the name rules ("." -> generated name) and registers the mesh in the map.
  void Nomme_et_enregistre(const std::string& nom);
  // Stops the run with a message when nom may not become a file name.
  static void Verifie_nom(const std::string& nom, const char* methode);
  // Stops the run when the element j of kind geom disagrees with the axisymmetry of the
  // calculation; the first element of mesh 1 decides it.
  void Controle_axisymetrie(int j, Enum_geom geom) const;
  // Adds the problem type of the element to the mesh's types when new.
  void Ajoute_type_probleme(const Element& element);
  // Free flag of each node: true when no element uses it.
  Tableau<bool> Noeuds_libres() const;
  // Drops the empty slots of tab, the others keeping their order; returns the table old
  // slot -> new slot (0 for an empty slot).
  template <class T>
  static Tableau<int> Resserre(Tableau<T*>& tab)
  {
    const int n = tab.Taille();
    Tableau<int> nv_num(n, 0);
    int k = 0;
    for (int i = 1; i <= n; ++i)
      if (tab(i) != nullptr) nv_num(i) = ++k;
    Tableau<T*> nouveau(k);
    for (int i = 1; i <= n; ++i)
      if (nv_num(i) != 0) nouveau(nv_num(i)) = tab(i);
    tab = nouveau;
    return nv_num;
  }
  // Releases the derived data after a removal or renumbering of nodes or elements.
  void Efface_donnees_derivees();
  // Adds the reference nom (kind indic: 1 nodes, 2 elements) of mesh idmail listing 1 to n.
  static void Ajoute_ref_tout(LesReferences& lesRef, const char* nom, int n, int idmail, int indic);

  // ---- boundaries and neighbours (derived data, cleared by every removal or renumbering)
  std::list<Front> listFrontiere;                         // exterior boundary elements
  Tableau<Noeud*> tab_noeud_front;                        // nodes on it, by increasing number; not owned
  Tableau<List_io<Front*> > indice_NFr;                   // node i -> Fronts of listFrontiere holding it
  Tableau<Tableau<Front> > mitoyen_de_chaque_element;     // element i -> its boundaries with their neighbours
  std::list<Front> listFrontiere_ligne_3D;                // 3D: edges of the volume elements owning a face
  bool sans_normale_dites = false;                        // the nodes without normal at t were reported
  // The warning for the nodes without a normal (sorted numbers) at the updates, once.
  void Dit_sans_normale(const std::vector<int>& sans_normale, const char* quand);

  // ---- interpolation conversions, sub-meshes, additions
  // Body of the two conversions: from LINEAIRE to QUADRATIQUE, or from QUADRATIQUE to
  // QUADRACOMPL.
  void Transfo_interpolation(LesReferences& lesRef, bool depuis_lineaire);
  // Steps shared by the two additions: appends the nodes of taN; carte(k) is the new
  // number of the node numbered k before the addition (0: none), representant(i) the node
  // standing here for the i-th node of taN.
  void Ajoute_noeuds(const std::list<Noeud*>& taN, Tableau<int>& carte, Tableau<Noeud*>& representant);
  // Name under which a reference named nom joins this mesh: nom, or nom_1, nom_2, ... the
  // first unused one (reported at print level > 0).
  std::string Nom_reference_libre(const LesReferences& lesRef, const std::string& nom) const;

  // ---- boundary set-up
  // True when every element is a volume of a 3D problem that is not axisymmetric, with a
  // reference element for each face: its faces can be compared before being built.
  bool Faces_comparables_avant_construction() const;
  // End of CreeElemFront once listFrontiere is made: neighbours, nodes on the boundary.
  void Fin_CreeElemFront();

  // ---- interactive reference builder: geometric conditions, candidates, recording
 public:
  // Raised by the builder's console acquisitions on an answer it cannot use (a node out of
  // the mesh, a degenerate line, plane or axis) and at the end of input, after a message:
  // the dialogue abandons the computation without touching the run's error exit.
  class ErrAcquisition {};
  // Console dialogue building new references of this mesh into lesRef (kinds, names,
  // conditions), until the user ends it; ends at the end of input.
  void CreationInteractiveListesRef(LesReferences* lesRef);
  // Console acquisitions; a node answer gives the node's initial position.
  Coordonnee Acquisition_interactive_point();
  Coordonnee Acquisition_interactive_vecteur();
  Droite Acquisition_interactive_droite();
  Plan Acquisition_interactive_plan();
  // Selection for each name of noms (kind by its first letter) by the chain of condition
  // words methodes, then recording into lesRef; enu_ddl: family of integration points.
  void CalculListRef_1D(const std::list<std::string>& noms, LesReferences* lesRef,
                        const std::list<std::string>& methodes, const Enum_ddl& enu_ddl);
  void CalculListRef_2D(const std::list<std::string>& noms, LesReferences* lesRef,
                        const std::list<std::string>& methodes, const Enum_ddl& enu_ddl);
  void CalculListRef_3D(const std::list<std::string>& noms, LesReferences* lesRef,
                        const std::list<std::string>& methodes, const Enum_ddl& enu_ddl);
  // Apply the selected nearness (region) condition to the candidate lists of the kinds
  // named; a first-pass flag is cleared once its list has been built from the whole mesh.
  void PresDe(const std::list<std::string>& noms, std::list<Noeud*>& list_noeud, std::list<Element*>& list_element,
              const Enum_ddl& enu_ddl, std::list<NBelemEtptInteg>& list_pti, bool& prem_pti,
              std::list<NBelemEtFace>& list_face, bool& prem_face, std::list<NBelemEtArete>& list_arete,
              bool& prem_arete);
  void ToutDedans(const std::list<std::string>& noms, std::list<Noeud*>& list_noeud,
                  std::list<Element*>& list_element, const Enum_ddl& enu_ddl, std::list<NBelemEtptInteg>& list_pti,
                  bool& prem_pti, std::list<NBelemEtFace>& list_face, bool& prem_face,
                  std::list<NBelemEtArete>& list_arete, bool& prem_arete);
  // Nearness conditions: Init asks the data and sets the distance (absolute value); Exe is
  // true when the point is strictly closer than dist to the stored object.
  void InitPresPoint(double& dist);
  bool ExePresPoint(const double& dist, const Coordonnee& M) const;
  void InitPresLigne(double& dist);
  bool ExePresLigne(const double& dist, const Coordonnee& M) const;
  void InitPresCercle(double& dist);
  bool ExePresCercle(const double& dist, const Coordonnee& M) const;
  void InitPresPlan(double& dist);
  bool ExePresPlan(const double& dist, const Coordonnee& M) const;
  void InitPresCylindre(double& dist);
  bool ExePresCylindre(const double& dist, const Coordonnee& M) const;
  void InitPresSphere(double& dist);
  bool ExePresSphere(const double& dist, const Coordonnee& M) const;
  // Region conditions: Init asks the data; Exe is true when every point of the table
  // satisfies the condition (true for an empty table).
  void InitCotePoint();
  bool ExeCotePoint(const Tableau<Coordonnee>& t_M) const;
  void InitEntrePoint();
  bool ExeEntrePoint(const Tableau<Coordonnee>& t_M) const;
  void InitEntrePoint_avec_distance();
  bool ExeEntrePoint_avec_distance(const Tableau<Coordonnee>& t_M) const;
  void InitCoteDroite();
  bool ExeCoteDroite(const Tableau<Coordonnee>& t_M) const;
  void InitEntreDroite();
  bool ExeEntreDroite(const Tableau<Coordonnee>& t_M) const;
  void InitEntreDroite_avec_distance();
  bool ExeEntreDroite_avec_distance(const Tableau<Coordonnee>& t_M) const;
  void InitDansCercle();
  bool ExeDansCercle(const Tableau<Coordonnee>& t_M) const;
  bool ExeOutCercle(const Tableau<Coordonnee>& t_M) const;
  void InitEntreCercles();
  bool ExeEntreCercles(const Tableau<Coordonnee>& t_M) const;
  void InitCotePlan();
  bool ExeCotePlan(const Tableau<Coordonnee>& t_M) const;
  void InitEntrePlan();
  bool ExeEntrePlan(const Tableau<Coordonnee>& t_M) const;
  void InitEntrePlan_avec_distance();
  bool ExeEntrePlan_avec_distance(const Tableau<Coordonnee>& t_M) const;
  void InitDansCylindre();
  bool ExeDansCylindre(const Tableau<Coordonnee>& t_M) const;
  bool ExeOutCylindre(const Tableau<Coordonnee>& t_M) const;
  void InitEntreCylindre();
  bool ExeEntreCylindre(const Tableau<Coordonnee>& t_M) const;
  void InitDansSphere();
  bool ExeDansSphere(const Tableau<Coordonnee>& t_M) const;
  bool ExeOutSpheres(const Tableau<Coordonnee>& t_M) const;
  void InitEntreSpheres();
  bool ExeEntreSpheres(const Tableau<Coordonnee>& t_M) const;
  // Conditions on existing references: each Init adds one reference of lesRefin to the in-
  // or out-list; the region test accepts everything; the filters keep, in a candidate list
  // of one kind, what lies in some in-reference (when there are any) and in no out-reference.
  void InitInRef();
  void InitOutRef();
  bool Exe_In_out_avecRefExistantes(const Tableau<Coordonnee>& t_M) const;
  void Exe_In_out_avecRefExistantes_N(std::list<Noeud*>& list_noeud);
  void Exe_In_out_avecRefExistantes_E(std::list<Element*>& list_element);
  void Exe_In_out_avecRefExistantes_G(std::list<NBelemEtptInteg>& list_pti);
  void Exe_In_out_avecRefExistantes_F(std::list<NBelemEtFace>& list_face);
  void Exe_In_out_avecRefExistantes_A(std::list<NBelemEtArete>& list_arete);
  // Filters each name's list by the existing-reference conditions and adds to lesRef one
  // reference per name whose list is not empty.
  void EnregRef(const std::list<std::string>& noms, std::list<Noeud*>& list_noeud,
                std::list<NBelemEtptInteg>& list_pti, std::list<Element*>& list_element,
                std::list<NBelemEtFace>& list_face, std::list<NBelemEtArete>& list_arete, LesReferences* lesRef);
  // Asks the ordering line (two points), stored as entry 1 of tab_droite.
  void InitOrdonneLigne();
  // Orders the nodes and integration points by decreasing abscissa of their projection on
  // the ordering line (stable).
  void OrdonneLigne(std::list<Noeud*>& list_noeud, std::list<NBelemEtptInteg>& list_pti, const Enum_ddl& enu_ddl);

 private:
  // Geometric data of the last conditions (empty until an Init sizes them: the default
  // circle, cylinder and sphere do not exist in every dimension).
  Tableau<Coordonnee> tab_point;
  Tableau<Droite> tab_droite;       // entry 1 is also the ordering line
  Tableau<Plan> tab_plan;
  Tableau<Cercle> tab_cercle;
  Tableau<Cylindre> tab_cylindre;
  Tableau<Sphere> tab_sphere;
  std::list<const Reference*> list_refIn;   // references of in_ref, owned by lesRefin
  std::list<const Reference*> list_refOut;  // references of out_ref, owned by lesRefin
  LesReferences* lesRefin = nullptr;        // where in_ref and out_ref look names up; not owned
  // The selected condition (last pair stored by a condition word).
  void (Maillage::*initPresDe)(double&) = nullptr;
  bool (Maillage::*exePresDe)(const double&, const Coordonnee&) const = nullptr;
  void (Maillage::*initToutDedans)() = nullptr;
  bool (Maillage::*exeToutDedans)(const Tableau<Coordonnee>&) const = nullptr;
  // Raises ErrAcquisition, after a message, when standard input has ended.
  static void Verifie_fin_saisie();
  // A real read from one console line (lect_double), end of input excepted.
  static double Lect_reel_condition();
  // Absolute value of a real read by Lect_reel_condition.
  static double Lect_positif_condition();
  // Position of node n of this mesh (initial coordinates); ErrAcquisition, after a message,
  // when the mesh has no such node.
  const Coordonnee& Position_noeud_saisi(int n) const;
  // Line through A and B; ErrAcquisition, after the line's message, when they coincide.
  static Droite Droite_saisie(const Coordonnee& A, const Coordonnee& B);
  // Plane of A and normal N; ErrAcquisition, after the plane's message, when N is too small.
  static Plan Plan_saisi(const Coordonnee& A, const Coordonnee& N);
  // Body of CalculListRef_1D/_2D/_3D for the problem dimension dim.
  void CalculListRef(int dim, const std::list<std::string>& noms, LesReferences* lesRef,
                     const std::list<std::string>& methodes, const Enum_ddl& enu_ddl);
  // Applies the selected nearness condition (pres, distance dist) or region condition to
  // the candidate lists of the kinds named (body of PresDe and ToutDedans).
  void Filtre(const std::list<std::string>& noms, std::list<Noeud*>& list_noeud, std::list<Element*>& list_element,
              const Enum_ddl& enu_ddl, std::list<NBelemEtptInteg>& list_pti, bool& prem_pti,
              std::list<NBelemEtFace>& list_face, bool& prem_face, std::list<NBelemEtArete>& list_arete,
              bool& prem_arete, bool pres, double dist);
  // Shared body of InitInRef and InitOutRef.
  void InitRefExistante(bool in);
  // Coordinates at time 0 of integration point nbPti of element nbElem; erreur when the
  // element cannot give them.
  Coordonnee Position_pti(int nbElem, int nbPti, const Enum_ddl& enu_ddl, bool& erreur) const;
};

#endif
