#ifndef LESCONTACTS_H
#define LESCONTACTS_H

// The contact manager: contact zones, slave nodes and master boundaries, the search of
// new contacts, the contact elements with their following, release, linear conditions,
// reactions and restart records.

#include <iosfwd>
#include <list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "nodes/Condilineaire.h"
#include "containers/Basiques.h"
#include "containers/List_io.h"
#include "containers/Tableau.h"
#include "frame/Temps_CPU_KVpp.h"
#include "contact/ElContact.h"
#include "contact/GrilleFrontieres.h"

class MotCle;

class Element;
class Front;
class Fonction_nD;
class LesCondLim;
class LesFonctions_nD;
class LesMaillages;
class LesReferences;
class Nb_assemb;
class Noeud;
class TypeQuelconque;
class UtilLecture;
class Vecteur;

class LesContacts
{
 public:
  // Extremes of the contact forces and of the gaps over the active elements.
  struct Extremes
  {
    double normal_mini = 0.;
    double normal_maxi = 0.;
    double tangent_maxi = 0.;
  };

  // Reaction of one active contact element: force on the slave node and on each node of
  // the master boundary element, in that element's order.
  struct ReactCont
  {
    Noeud* noeud_esclave = nullptr;  // not owned
    Coordonnee force_esclave;
    Tableau<Noeud*> noeuds_maitres;
    Tableau<Coordonnee> forces_maitres;
    ReactCont() = default;
    ReactCont(Noeud* n, const Coordonnee& f) : noeud_esclave(n), force_esclave(f) {}
    ReactCont(Noeud* n, const Coordonnee& f, const Tableau<Noeud*>& tn, const Tableau<Coordonnee>& tf)
      : noeud_esclave(n), force_esclave(f), noeuds_maitres(tn), forces_maitres(tf)
    {
    }
    bool operator==(const ReactCont& a) const;
    bool operator!=(const ReactCont& a) const { return !(*this == a); }
  };

  using Iter = std::list<ElContact>::iterator;

  LesContacts();
  // Copies the zones and the state; the lists of the copy designate its own elements, and
  // the quantities asked for output start empty.
  LesContacts(const LesContacts& a);
  LesContacts& operator=(const LesContacts&) = delete;
  virtual ~LesContacts();

  // CPU counter of the contact computations.
  const Temps_CPU_KVpp& Temps_cpu_Contact() const { return tempsContact; }
  // Every contact element, active or not, in the order of the manager's list (pointers to
  // the elements it owns, valid until the next search, erasure or restore).
  const List_io<ElContact*>& LesElementsDeContact() const { return listContact; }
  // The elements themselves.
  const std::list<ElContact>& Liste_contacts() const { return liste_contacts; }
  // Minimum and maximum normal force and maximum tangential force over the active
  // elements, printed when affiche is true and the print level is above 2.
  Extremes Forces_contact_maxi(bool affiche) const;
  // Extreme normal and tangential gaps over the active elements, printed likewise.
  Extremes Gap_contact_maxi(bool affiche) const;
  // Reactions of the last CalculReaction, one per active element in list order.
  const Tableau<ReactCont>& Reactions() const { return reactions_contact; }
  // Writes the reactions; prints elements, reactions and zones.
  void Affiche(std::ostream& sort) const;
  void Affiche() const;

  // ---- couplings for the storage of the global matrices
  // Over the active elements with both sides deformable: largest half width (demi) and
  // total width (total) of their couplings in case cas, diagonal included, and the sum of
  // their widest couplings (cumule); true when there is any such element. Without
  // elements: 1, 1, 0 and false. The widths are kept as those the storage of case cas is
  // sized with (see Actualisation).
  virtual bool Largeur_Bande(int& demi, int& total, const Nb_assemb& cas, int& cumule) const;
  // One linear coupling per contact element, active or not.
  virtual std::list<Condilineaire> ConnectionCLL() const;
  // Takes the node-to-element index of the meshes after a renumbering.
  virtual void Mise_a_jour_indice(const Tableau<const Tableau<List_io<Element*> >*>& ind);

  // ---- contact search, state and conditions, as the algorithms call them
  // Builds the slave nodes, master boundaries (dead angles included) and carrying elements
  // of the zones, once: a later call (another calculation on the same meshes) keeps them and
  // the contact elements made on them, and only takes the parameters in force.
  virtual void Init_contact(LesMaillages& lesMail, const LesReferences& lesRef, LesFonctions_nD* lesFonctionsnD);
  // True while Init_contact has not run.
  bool Init_contact_pas_effectue() const { return !init_contact_fait; }
  // Warns about slave nodes lying inside master elements before the first increment.
  virtual void Verification();
  // Stops before the first increment on a slave node of a zone read that supports hold in
  // every position unknown at every time, under the linear conditions (types 1 and 3): its
  // condition would have no unknown of it to eliminate. The node, its mesh and the zone are
  // named.
  void Refuse_esclaves_tenus(const LesCondLim& lesCondLim);
  // Stops, naming the node, its mesh, the zone and its record, when the supports hold every
  // position of the slave node of e in contact under linear conditions (type), a stop marked
  // within the increment.
  void Refuse_esclave_tenu_en_contact(const ElContact& e, bool axi, int type);
  // Creates the contact elements of the slave nodes in reach (boxes enlarged by twice
  // dep_max), and of those that lie inside an element carrying master boundaries (a node
  // there that no boundary accepts stops the run); true when it created any.
  virtual bool DefElemCont(double dep_max);
  // Follows the active elements (0: a lost non-glued contact becomes inactive, 1: only a
  // contact whose test is 0); true when something changed, or when an element moved to a
  // neighbouring boundary couples nodes beyond the widths last given by
  // Largeur_Bande, so that the storage is sized again before the next assembly.
  virtual bool Actualisation(int choix);
  // With linear conditions: true when the slave node of an active element stands off its
  // contact point by more than the accuracy of a point on the face (an element made by a
  // search and not followed since): its conditions keep the gap as it is until the
  // following brings the node onto the face.
  bool Noeud_hors_de_sa_face() const;
  // During the iterations of an increment: the free slave nodes that an iterate has
  // brought inside an element carrying master boundaries of their zone get their elements
  // (a gap closed by a prescribed displacement of another part of the body); true when any
  // was made.
  virtual bool Nouveau_dans_iterations();
  // After a converged increment: inactive elements re-tested, new contacts searched;
  // true when new elements were created.
  virtual bool Nouveau(double dep_max);
  // Erases the inactive elements; true when something was erased.
  virtual bool SuppressionDefinitiveElemInactif();
  // Check of a converged increment before it is kept: every slave node carried by no
  // active element of its zone is tested against every master boundary of the zone; one
  // that lies inside a master element, deeper than the accuracy of the point on its face
  // (PRECISION_PT_SUR_FRONTIERE), gets an element on the nearest such face, its point the
  // node's projection. Returns the number of nodes so taken (the increment is then
  // computed again with them). With relaches_repris (a balanced state), a tied node
  // released as it pulled and not yet taken in the increment is taken past a face by more
  // than the rounding, and so is a penalty node inside a master element or on its boundary
  // (on a side flush with the slave's edge) not yet taken in the increment. Without it, a node whose tie was released within the increment
  // because it pulled, or that the check took already in the increment, is left free (an
  // impact in dynamics: tied it pulls, free it penetrates within the step).
  int Reprise_noeuds_dedans(bool relaches_repris = true);
  // Nodes taken by the last check, or taken again by the last search after their release
  // within the same increment: a re-analysis they cause counts as a try of the increment.
  const std::vector<const Noeud*>& Noeuds_repris() const { return noeuds_repris; }
  // How many such takings since the last call (the count starts again from 0).
  int Prend_nb_reprises()
  {
    const int n = nb_reprises;
    nb_reprises = 0;
    return n;
  }
  // The stop on the count of tries, when those nodes caused it: names them.
  void Signale_noeuds_repris() const;
  // Releases the glued nodes that separate; true when any was released.
  virtual bool RelachementNoeudcolle();
  // The same at the end of an explicit step moving the nodes by at most deplacement: a
  // penalty element whose open gap the next step may close (at most twice that motion)
  // stays when its node stands beside the master (past the outer edge of its face, where
  // the search would not take it back), the following keeping it on the face.
  bool Relachement_fin_de_pas(double deplacement);
  // At a balance: releases the (not glued) slave nodes whose point lies past the margin of
  // their face, no face of the zone having taken them; true when any was released.
  bool Relachement_hors_marge();
  // At a balance: releases the penalty elements (type 2) that the last CalculReaction found
  // separated while exerting nothing (their gap open), and drops their reactions, which are
  // zero: the balance does not change without them. True when any was released.
  bool Relachement_sans_force();
  // Commits (TdtversT) or restores (TversTdt) the state of the contact elements; the
  // contact reactions are kept at the commit.
  virtual void TdtversT();
  virtual void TversTdt();
  // TversTdt after a pass of a combined calculation that is not validated: the elements
  // also take back the projections and points of the state kept (ElContact::Retour_etat_garde).
  void TversTdt_passe_non_validee();
  // Takes back the contact reactions of the last committed state.
  void Retour_reactions_validees() { reactions_contact = reactions_contact_t; }
  // Clears the marks of the contact conditions.
  virtual void EffMarque();
  // Contact reactions from the residual; decolle becomes true when an element separates.
  virtual void CalculReaction(Vecteur& residu, bool& decolle, const Nb_assemb& cas, bool affiche);
  // Linear conditions of the active elements in case cas (valid until the next call).
  virtual std::list<Condilineaire>& ConditionLin(const Nb_assemb& cas);
  // Adds to residu, at the held positions of case cas that the contact forces reach
  // without going through it (a node left out of the assembly because all its positions
  // are held, a master node of a linear condition), the force of the active elements
  // there, so that the reactions read from residu hold the load of the supports. The
  // values replaced are kept for Retire_forces_aux_positions_tenues.
  void Ajoute_forces_aux_positions_tenues(Vecteur& residu, const Nb_assemb& cas);
  // Puts back in residu the values that the last Ajoute_forces_aux_positions_tenues replaced.
  void Retire_forces_aux_positions_tenues(Vecteur& residu);
  // Number of active elements (kept in nb_contact_actif).
  int Calcul_Nb_contact_actif();
  int Nb_contact_actif() const { return nb_contact_actif; }
  // Smallest time step proposed by the elements; 0 when none.
  double Pas_de_temps_ideal() const;
  // Slave nodes of the active elements, for contact type 4 only.
  void Liste_noeuds_position_changer(std::list<Noeud*>& l);
  // True when every master node has all its positions fixed.
  bool Maitres_avec_deplacement_imposer() const;
  // Zone of an element from the zone tables; 0 when none.
  int Recup_ref(ElContact& e) const;
  // Recomputes the boxes at t+dt of the elements carrying master boundaries.
  void Mise_a_jour_boite_encombrement_element_contenant_front();
  // The element of the same origin as e, or null.
  ElContact* Element_contact_deja_present(const ElContact& e);
  ElContact* Element_contact_deja_present(const Iter& it);
  // The boundaries of a zone list by element and boundary number, in list order.
  using IndexFronts = std::map<std::pair<const Element*, int>, std::vector<Front*>>;
  // First boundary of the zone list of f's master mesh with the same origin as f, or null.
  Front* Front_de_meme_origine(const Front* f, const std::vector<std::vector<IndexFronts>>& index, int zone) const;

  // ---- output quantities at nodes
  // The contact quantities offered at nodes (empty when CONTACT_TYPE is 0).
  List_io<TypeQuelconque> ListeGrandeurs_particulieres(bool absolue = true) const;
  // Keeps in contact the contact quantities of demande (in reverse order).
  void List_reduite_aux_contact(const List_io<TypeQuelconque>& demande, List_io<TypeQuelconque>& contact) const;
  // Stores the list and attaches its contact quantities to the slave nodes.
  void Init_Grandeur_particuliere(bool absolue, List_io<TypeQuelconque>& l);
  // Adds the contributions of the elements into the node containers of the quantities.
  void Mise_a_jour_Pour_Grandeur_particuliere(List_io<TypeQuelconque>& l);

  // ---- restart records
  // Writes the contact elements with their state at t and the contact CPU time.
  void Ecri_base_info_LesContacts(std::ostream& sort) const;
  // Reads that record back into a manager whose zones are initialised: the elements that
  // are not glued are replaced by those of the record, node j of mesh i and element j of
  // mesh i being given by the two member functions of lesMail. Every count and number is
  // checked against the model before anything is sized; a damaged record stops the run.
  void Lec_base_info_LesContacts(std::istream& ent, LesMaillages& lesMail,
                                 Noeud& (LesMaillages::*noeud)(int, int) const,
                                 Element& (LesMaillages::*element)(int, int) const);
  // The reactions of the record, after its nb_elements elements (none in older records).
  void Lec_reactions_contact(std::istream& ent, LesMaillages& lesMail,
                             Noeud& (LesMaillages::*recup_noeud)(int, int) const, int nb_elements);

  // ---- pilot functions
  // Builds the argument containers of f: one quantity per typed argument, component 1.
  static void Definition_conteneurs_fctnD_TypeQuelconque(Fonction_nD* f, Tableau<TypeQuelconque*>& tqi,
                                                         Tableau<const TypeQuelconque*>& tqi_const,
                                                         Tableau<int>& t_num_ordre);
  // The function giving the manager's comment level (null: the control parameters).
  void Init_fct_niveau_commentaire();
  // The pilot functions of the contact elements, from the names of the control parameters.
  void Creation_Fct_nD_contact();
  const ElContact::Fct_nD_contact& Fonctions_pilotage() const { return fonctions_pilotage; }

  // ---- contact zones of the command file
  // Reads the contact blocks standing at the current record (auto_contact, zone_contact,
  // glue_contact, glue_contact_init_gap_zero, contact_solide_deformable), if any; the
  // references named must exist. Throws UtilLecture::ErrNouvelleDonnee on an error.
  void Lecture_zone_contact(UtilLecture& entreePrinc, const LesReferences& lesRef);
  // Zones in reading order: slave mesh name (empty: none), slave node reference, master
  // mesh name (empty: none), master boundary reference, glue code (0, 1 or 2).
  const std::list<Quatre_string_un_entier>& Zones_lues() const { return zones_lues; }
  // Per zone read: its file, line and record.
  const std::vector<std::string>& Origines_zones() const { return origines_zones; }
  // Per zone, 1 when the normal is smoothed; one entry 0 when no zone was read.
  const Tableau<int>& Lissage_zone() const { return lissage_zone; }
  // Pairs (solid mesh name, deformable mesh name).
  const std::list<Deux_String>& Couples_solide_deformable() const { return couples_solide_deformable; }
  // Number of slave meshes also in auto-contact.
  int Nb_maillages_auto_contact() const { return nb_maillages_auto_contact; }
  int Nb_maillages_esclaves() const { return nb_maillages_esclaves; }
  int Nb_maillages_maitres() const { return nb_maillages_maitres; }
  // Per slave index and zone, the slave nodes; per master index and zone, the boundaries.
  const Tableau<Tableau<Tableau<Noeud*> > >& Noeuds_esclaves() const { return noeuds_esclaves; }
  const Tableau<Tableau<std::list<Front> > >& Fronts_maitres() const { return fronts_maitres; }
  // The manager's comment level: its function when set, else
  // NIVEAU_COMMENTAIRE_LESCONTACTS of the active control parameters when not 0, else the
  // global print level.
  int Permet_affichage() const;
  int Permet_affichage(const List_io<TypeQuelconque>* grandeurs) const;

  // ---- command-file builder
  // Console dialogue writing a commented template of the contact blocks into the command
  // file being built.
  void Info_commande_LesContacts(UtilLecture& entreePrinc);

 protected:
  Temps_CPU_KVpp tempsContact;
  bool init_contact_fait = false;                 // Init_contact has run
  std::list<Condilineaire> conditions_lineaires;  // returned by ConditionLin
  bool conditions_marquees = false;  // ConditionLin fixed their eliminated unknowns (types 1 and 3)
  // The unknowns the conditions fixed freed again, once.
  void Retire_marques();
  // Positions and former values that Ajoute_forces_aux_positions_tenues changed, kept
  // from call to call so that an iteration allocates nothing once they have grown.
  std::vector<std::pair<int, double> > valeurs_tenues;
  List_io<ElContact*> listContact;                // the addresses of liste_contacts

  // ---- zones read from the command file
  std::list<Quatre_string_un_entier> zones_lues;       // in reading order
  std::vector<std::string> origines_zones;             // per zone read: its file, line and record
  Tableau<int> lissage_zone;                           // per zone: normal smoothing
  int nb_maillages_auto_contact = 0;                   // slave meshes also masters
  std::string origine_auto_contact;                    // file, line and text of its record
  std::list<Deux_String> couples_solide_deformable;    // (solid, deformable) mesh names
  static MotCle motCle;                                // ends a list of zones

  // ---- model of the contact
  LesFonctions_nD* registre_fct_nD = nullptr;          // not owned
  ElContact::Fct_nD_contact fonctions_pilotage;        // handed to every element
  Fonction_nD* fonction_niveau_commentaire = nullptr;  // not owned
  List_io<TypeQuelconque> grandeurs_courantes;         // NUM_ELEMENT, NUM_NOEUD
  int* num_noeud_courant = nullptr;                    // values in grandeurs_courantes
  int* num_element_courant = nullptr;
  std::list<ElContact> liste_contacts;                 // new elements at the front
  std::list<Iter> contacts_nouveaux;                   // created since the last commit
  std::list<ElContact> contacts_effaces;               // erased since, most recent first
  int nb_contact_actif = 0;
  Tableau<ReactCont> reactions_contact;
  Tableau<ReactCont> reactions_contact_t;  // those of the last committed state
  // the elements that the last CalculReaction found separated with no force, and the
  // ranks of their reactions
  std::vector<std::pair<ElContact*, int> > separes_sans_force;
  std::list<Condilineaire> relations_connexion;
  std::list<Element*> elements_porteurs;               // sorted by address, no repeats
  Tableau<const Tableau<List_io<Element*> >*> elements_des_noeuds;  // not owned
  Tableau<Tableau<std::list<Front> > > fronts_maitres;  // per master index, per zone
  Tableau<Tableau<Tableau<Noeud*> > > noeuds_esclaves;  // per slave index, per zone
  Tableau<Tableau<Tableau<int> > > code_collage;        // glue code of each slave node
  Tableau<std::map<Noeud*, std::list<Iter> > > tesN_encontact;  // per slave mesh number
  // Slave nodes released by the kinematic types because their reaction pulled, each with
  // the element and the number of the face it was released from: taken again only once
  // they penetrate a face (not owned).
  std::map<const Noeud*, std::pair<const Element*, int> > noeuds_relaches;
  std::map<const Noeud*, std::pair<const Element*, int> > noeuds_relaches_t;  // at t
  // nodes released past the margin of their face (off an outer edge): taken again only
  // once inside a master element; at t
  std::map<const Noeud*, std::pair<const Element*, int> > relaches_hors_marge;
  std::map<const Noeud*, std::pair<const Element*, int> > relaches_hors_marge_t;
  // nodes whose elements were all dropped within the increment (lost by the following,
  // released past their margin or because they pulled), whatever the type: taken again in
  // the same increment, they make a pass that counts as a try
  std::vector<const Noeud*> perdus_increment;
  std::vector<const Noeud*> noeuds_repris;             // see Noeuds_repris
  std::vector<const Noeud*> repris_increment;          // every such node of the increment
  int nb_reprises = 0;                                 // see Prend_nb_reprises
  // no search has been made yet: the next is that of the starting geometry
  bool premiere_recherche = true;
  int nb_maillages_esclaves = 0;
  int nb_maillages_maitres = 0;
  Tableau<std::string> noms_maillages;                 // every mesh's name by number, for the messages
  List_io<TypeQuelconque> grandeurs_sortie;
  std::vector<GrilleFrontieres> grilles;               // per zone, boxes of the master boundaries
  GrilleFrontieres grille_controle;                    // the check of the nodes inside, one zone
  // a face holding a slave node in the check of the nodes inside: its point, its normal into
  // the master, whether the node stands on its plane and projects within the face
  struct Plan_tenu
  {
    Front* front = nullptr;
    int zone = 0;
    Coordonnee M, n;
    bool sur_le_plan = false;
    bool dans_la_face = false;
  };
  std::vector<Plan_tenu> tenues;
  struct Largeurs
  {
    int demi, total, cumule;
  };
  mutable std::map<int, Largeurs> largeurs_donnees;    // per assembly case, the last widths given

 private:
  // Reads a pass of contact blocks; smoothing values of the zones read appended to lissage.
  void Lecture_passe(UtilLecture& entreePrinc, const LesReferences& lesRef, int niveau, std::list<int>& lissage);
  // Zones of the loops: max(1, number of zones read).
  int Nb_zones() const;
  // Adds the dead-angle boundaries to fronts_maitres.
  void ElementAngleMort(LesMaillages& lesMail);
  // warns once of slave nodes standing at corners of slave faces whose share of a uniform
  // pressure is negative (8-node quadrangles): a contact that cannot pull releases them
  void Avertit_coins_tendus(LesMaillages& lesMail) const;
  // Moves the slave nodes of the zones of glue code 2 onto the master surface.
  void Suppression_gap_pour_noeud_collant();
  // Whether the element e contains the node n (through elements_des_noeuds).
  bool Element_contient_noeud(const Element* e, const Noeud* n) const;
  // Whether P lies inside a master element, other than the face's own and not among the
  // elements behind a face that holds the node, that holds one of the nodes of the face F.
  bool Dans_un_voisin(Front& F, const Coordonnee& P, const Noeud* X);
  // Inserts e at the front of the list, with its iterators in tesN_encontact and
  // contacts_nouveaux.
  Iter Insere(const ElContact& e);
  // Erases the element at it, a copy of it kept in contacts_effaces unless it was created
  // during the increment; message: the caller named in the error message.
  Iter Efface(Iter it, const char* appelant);
  // The list of iterators of n's elements; null when n has none.
  std::list<Iter>* Liste_du_noeud(const Noeud* n);
  // Rebuilds listContact from liste_contacts.
  void Synchronise();
  // The search of one slave node X (zone z, glue code c) against the master boundaries;
  // initial: DefElemCont's rules, else Nouveau's.
  bool Recherche_noeud(Noeud* X, int z, int c, bool initial, double d, double D, int niveau);
  // Builds the grid of each zone over its boundaries (their own boxes, or their owner
  // element's box with elements true), for queries widened by at most marge (by 0 in the
  // zones without glued nodes when elements is false).
  void Construction_grilles(bool elements, double marge);
  // Widths of the couplings of the active elements in case n, as Largeur_Bande gives them.
  bool Largeurs_couplages(int n, int& demi, int& total, int& cumule) const;
  // Whether the active elements couple nodes beyond the widths last given for some case.
  bool Hors_stockage() const;
  // The slave nodes of no element that lie inside an element carrying master boundaries
  // of their zone: each gets its element on the nearest such boundary that accepts it;
  // one that none accepts stops the run (with arret), named with its element, and so
  // does, at the first search, one on the boundary of such an element. True when any was
  // made.
  bool Recherche_noeuds_internes(int niveau, bool arret);
  // Where zone z (from 1) was read, as the refusals of the zone print it; nothing for a
  // zone given otherwise.
  void Affiche_origine_zone(int z) const;
  // Whether the searches may take the slave node of the candidate c (whose Contact found
  // a point): a node released by the kinematic types only on a face it penetrates.
  bool Reprise_admise(ElContact& c) const;
  // Whether the slave node of the candidate c came into the face's element through another
  // of its faces: outside the element at t, and past the face's plane already then.
  bool Entre_par_un_cote(ElContact& c) const;
  // Ends the release of the nodes that a search took again (those with an active element);
  // called once the search is over, so that only faces a released node penetrates compete
  // for it.
  void Fin_des_relachements();
  // Records n among the nodes taken again (Noeuds_repris) and those of the increment.
  void Note_reprise(const Noeud* n);
  // n has lost its last active element within the increment
  void Note_perte(const Noeud* n);
  // Whether n is a slave node released by the kinematic types.
  bool Relache(const Noeud* n) const { return noeuds_relaches.count(n) != 0; }
  // Creation line of DefElemCont.
  void Ligne_creation(const ElContact& e, int c, int z) const;

  // arguments of the comment-level function
  static Tableau<const TypeQuelconque*> tqi_const_fct_nD_niveau_commentaire;
  static Tableau<TypeQuelconque*> tqi_fct_nD_niveau_commentaire;
  static Tableau<int> t_num_ordre_fct_nD_niveau_commentaire;
};

std::ostream& operator<<(std::ostream& sort, const LesContacts::ReactCont& r);
std::istream& operator>>(std::istream& ent, LesContacts::ReactCont& r);

#endif
