#ifndef ELCONTACT_H
#define ELCONTACT_H

// A contact element: one slave node against one master boundary (a Front). It holds the
// state of that contact at t and at t+dt (boundary followed, contact point, normal, gap,
// forces, penalty factors, counters) and gives its residual and tangent like a finite
// element, through a node table and a degree-of-freedom layout taken from pools shared by
// every contact element.

#include <iosfwd>
#include <list>

#include "boundary/Droite.h"
#include "boundary/Plan.h"
#include "containers/Tableau.h"
#include "enums/EnumTypeQuelconque.h"
#include "geometry/Coordonnee.h"
#include "geometry/Vecteur.h"
#include "nodes/DdlElement.h"
#include "points/EnergieMeca.h"
#include "Resolin/Mat_pleine.h"

class Condilineaire;
class Fonction_nD;
class TypeQuelconque;
class Front;
class Noeud;

class ElContact
{
 public:
  // A residual and a tangent, both held in the pools; both null when the contact is
  // enforced by linear conditions. Valid until the next element of the same size.
  struct ResRaid
  {
    Vecteur* res = nullptr;
    Mat_pleine* raid = nullptr;
  };

  // The nine pilot functions of a contact element (not owned; null: the control
  // parameter of the same role is used).
  struct Fct_nD_contact
  {
    Fonction_nD* fct_nD_penalisationPenetration = nullptr;
    Fonction_nD* fct_nD_penetration_contact_maxi = nullptr;
    Fonction_nD* fct_nD_penetration_borne_regularisation = nullptr;
    Fonction_nD* fct_nD_force_contact_noeud_maxi = nullptr;
    Fonction_nD* fct_nD_penalisationTangentielle = nullptr;
    Fonction_nD* fct_nD_tangentielle_contact_maxi = nullptr;
    Fonction_nD* fct_nD_tangentielle_borne_regularisation = nullptr;
    Fonction_nD* fct_nD_force_tangentielle_noeud_maxi = nullptr;
    Fonction_nD* fct_niveau_commentaire = nullptr;
    // Builds, once, the argument containers of each function set.
    void Init_conteneur_statique() const;
    // The containers of f: one new quantity per typed argument of f (owned by the caller,
    // previous entries of tqi are not released), the same pointers read-only, and the
    // component passed for each (1). An argument contact does not provide stops the run.
    static void Definition_conteneurs_static_TypeQuelconque(Fonction_nD* f, Tableau<TypeQuelconque*>& tqi,
                                                            Tableau<const TypeQuelconque*>& tqi_const,
                                                            Tableau<int>& t_num_ordre);
  };

  // Kind of the value of a typed quantity an element gives to its pilot functions: 1
  // integer, 2 real, 3 coordinate; 0 for a quantity contact does not provide.
  static int Genre_argument_fct_nD(EnumTypeQuelconque e);

  // ---- construction, copy, destruction
  // Empty element: no boundary, no node.
  ElContact();
  // Slave node noeud against a copy of the boundary elfront (must not be null: a null
  // boundary stops the run); elfront_init, when given, is copied as the boundary on which
  // the contact began; collant != 0 makes the contact glued. The nodes receive the
  // reaction degrees of freedom.
  ElContact(const Front* elfront, const Noeud* noeud, Fct_nD_contact& fct_contact, const Front* elfront_init = nullptr,
            int collant = 0);
  // Deep copies: a boundary of t distinct from the one of t+dt is copied as well.
  ElContact(const ElContact& a);
  ElContact& operator=(const ElContact& a);
  virtual ~ElContact();
  // Releases the owned boundaries (each once).
  void Libere();
  void swap(ElContact& a) noexcept;

  // Contact type in force: CONTACT_TYPE, type 4 switching to 41 or 42; recomputed at each
  // call from the global state only.
  static int Recup_et_mise_a_jour_type_contact();

  // ---- node table and assembly
  // (Re)builds the node table (slave first, then the boundary's nodes), gives the nodes
  // the reaction degrees of freedom, sizes the master forces and takes the layout.
  void Construction_TabNoeud();
  // Recomputes cas_solide from the fixed positions and the assembled nodes and layout.
  void Mise_a_jour_ddlelement_cas_solide_assemblage();
  // Nodes and layout the algorithms assemble the element with.
  virtual const Tableau<Noeud*>& TabNoeud_pour_assemblage() const { return tabNoeud_pour_assemblage; }
  virtual const DdlElement& TableauDdlCont() const { return *ddlElement_assemblage; }

  // ---- residual and tangent
  // Residual of the current state (never null; pooled).
  virtual Vecteur* SM_charge_contact();
  // Residual and tangent of the current state; both null for contact type 1.
  virtual ResRaid SM_K_charge_contact();

  // ---- geometry
  // Unit normal N, contact point M and interpolation values phi at the boundary's
  // current point; with avec_var, the variations of the tangent vectors when the normal
  // comes from the tangent (else null; valid until the next tangent call of the boundary).
  Tableau<Coordonnee>* RecupInfo(Coordonnee& N, Coordonnee& M, Vecteur& phi, bool avec_var);
  // True when the slave node touches the master boundary; then Mtdt is the contact point.
  // init: the element is being created (records phi_theta_0 and the initial boundary).
  bool Contact(bool init = true);
  // Creation on a node that lies already inside the master: the contact point is the
  // node's normal projection on the boundary, whatever its path. False when the
  // projection falls off the boundary by more than tolerance (on its local coordinates).
  bool Contact_par_projection(double tolerance);
  // Direction of the slave node's path; test and type_trajectoire_tdt get its kind.
  Coordonnee Trajectoire(int& test);
  // Point of the boundary met by the path of direction V (dimension 0 when none).
  // depuis_tdt: the path starts from the slave node's position at t+dt whatever actif.
  // Intersection_convergee() then tells whether the search reached the path: a search that
  // left both the boundary and its box, or ran out of iterations, returns its last point of
  // the boundary, which lies off the path and is on this boundary for no caller.
  Coordonnee Intersection(const Coordonnee& V, bool init, bool depuis_tdt = false);
  bool Intersection_convergee() const { return intersection_convergee; }
  // Normal of the boundary for the tangent pl or dr of kind indic, space dimension dim.
  Coordonnee Calcul_Normale(int dim, Plan& pl, Droite& dr, int indic);

  // ---- penalty factors
  // Normal penalty factor for the signed gap (negative: penetration); d_fact: its slope.
  double CalFactPenal(const double& gap, double& d_fact, int contactType);
  // Tangential penalty factor for the tangential displacement norm dep_T.
  double CalFactPenalTangentiel(const double& dep_T, double& d_fact);
  // Replaces X by the moving average of the slave positions (NB_MOY_GLISSANT).
  void ChangeEnMoyGlissante(Coordonnee& X);
  // Enters valeur into the penalty ring buffer and replaces moyenne by the new mean.
  void Moyenne_glissante_penalisation(double& moyenne, double& valeur);

  // ---- state
  // Commit (t+dt into t) and roll back (t into t+dt).
  void TdtversT();
  void TversTdt();
  // Follows the contact point: 0 lost, 1 on the boundary, -1 outside it and its
  // neighbours, 2 moved to a neighbour. Kinematic types move the slave node onto it.
  // converge: the positions are those of a balanced state, where a node that presses
  // past an outer edge of its face may pass to a neighbour within the face's margin.
  int Actualisation(bool converge = false);
  // Separation test: true when the element must be released; updates N and the count of
  // successive separations.
  bool Decol();
  // Linear condition tying the slave node to the master nodes along the normal, for the
  // assembly case nb_assemb; types 1 and 3 mark the eliminated slave position fixed.
  // direction k > 0: the tie along axis k instead (a glued node has one per free axis),
  // eliminating the slave's position k, which must be free.
  Condilineaire ConditionLi(int nb_assemb, int direction = 0);
  // True when the node still presses on the face at the last computation: a penetration,
  // or a force that pushes it out of the master.
  bool Appuie() const;
  // True when the point of the last following lies past the edge of the face by more than
  // the point's accuracy, or, while the node presses, by more than the margin of the face's
  // search box: the contact cannot be kept there.
  bool Au_dela_de_sa_marge() const;
  // Sets the contact force from outside (kinematic types); the master nodes get -phi F.
  void Change_force(const Coordonnee& F);
  // Kinematic types: the contact force from the residual R at the slave node (the force of
  // everything but the body, supports and contact alike), libre[k - 1] false where a
  // support holds direction k. A glued node takes the residual of its free directions, a
  // frictionless one the intensity along the normal that its free directions give.
  void Force_par_conditions(const Coordonnee& R, const bool* libre);
  // Time step proposed to an explicit scheme; 0 when none.
  double Pas_de_temps_ideal() const;
  // The normal spring an explicit scheme's critical step counts, 0 when none: the penalty of
  // an element in force whose node lies inside its face, or at the touch (its gap within the
  // rounding of the positions, so that a touch is decided alike for every node) and not
  // leaving the face at the velocities of t; for an element not computed since it was made,
  // the factor its first computation takes.
  double Raideur_pas_critique();
  // Restart record: the state at t and the boundaries; the reading is made into an element
  // built on the boundaries of the record, every size checked before anything is sized.
  void Ecri_base_info_ElContact(std::ostream& sort) const;
  void Lec_base_info_ElContact(std::istream& ent);

  // ---- accessors
  int Actif() const { return actif; }
  void Met_actif();
  void Met_Inactif();
  Front* Elfront() const { return elfront; }
  Front* Elfront_initiale() const { return elfront_initiale; }
  Noeud* Esclave() { return noeud; }
  const Noeud* Const_Esclave() const { return noeud; }
  Tableau<Noeud*>& TabNoeud() { return tabNoeud; }
  const Tableau<Noeud*>& Const_TabNoeud() const { return tabNoeud; }
  int& Num_zone_contact() { return num_zone_contact; }
  int Const_Num_zone_contact() const { return num_zone_contact; }
  const Coordonnee& Point_intersection() const { return Mtdt; }
  const Coordonnee& Force_contact() const { return force_contact; }
  // The force the element exerts: zero when the residual left a separated penalty
  // element's force unapplied.
  const Coordonnee& Force_exercee() const;
  bool Force_appliquee() const { return force_appliquee; }
  // Whether it has exerted a force since it was made (one made in the search band that the
  // node never reached has not).
  bool A_appuye() const { return a_appuye; }
  const Tableau<Coordonnee>& TabForce_cont() const { return tabForce_cont; }
  double F_N_MAX() const { return F_N_max; }
  double F_T_MAX() const { return F_T_max; }
  const Coordonnee& Normale_actuelle() const { return N; }
  const Coordonnee& Dep_tangentiel() const { return dep_tangentiel; }
  double Gaptdt() const { return gap_tdt; }
  double Dep_T_tdt() const { return dep_T_tdt; }
  int Nb_decol() const { return nb_decol_tdt; }
  int Nb_pene() const { return static_cast<int>(nb_pene_tdt); }
  double Penalisation() const { return penalisation; }
  double Penalisation_tangentielle() const { return penalisation_tangentielle; }
  const EnergieMeca& EnergieFrottement() const { return energie_frottement; }
  double EnergiePenalisation() const { return energie_penalisation; }
  int Cas_solide() const { return cas_solide; }
  bool Collant() const { return cas_collant; }
  void Change_lissage_normale(int l) { lissage_normale = l; }
  const Vecteur& Phi_theta_0() const { return phi_theta_0; }
  // Same boundary origin, same slave node (number and mesh) and same zone.
  bool MemeOrigine(const ElContact& a) const;
  // Display: 1 one line, 2 the same above comment level 5, else everything.
  void Affiche(int cas = 0) const;
  // Comment level of this element.
  int Permet_affichage() const;

  // ---- release of a penalty element in implicit dynamics
  // With the rule on, a penalty element (not glued) that pressed at t and whose gap opens
  // during the step gives the bodies back at most the energy it stored (in its normal and,
  // with a friction law, its tangential spring) and the part of the work its normal force
  // absorbed that the scheme lost: the force of t, taken over the whole step, would give
  // back more. Its residual then holds the release force (a pull at t+dt, no tangential
  // force, whose trapezoidal work with the force of t is that energy).
  void Liberation_bornee(bool oui) { liberation.bornee = oui; }
  // A node held off a plane face by the penalty's stiffness alone, creeping back, takes the
  // spring's pull (the static calculations set it at each iteration; see Calcul_SM_K).
  void Rappel_sur_face_plane(bool oui) { rappel_face_plane = oui; }
  // Keeps the contact point and the projection state the element is made with, which
  // Retour_etat_garde gives back until a commit gives it its state at t.
  void Garde_etat_de_creation();
  // After TversTdt, for a computation of another calculation given up (whose points and
  // projections are none of this state's): the master face's projection of the last commit
  // (its tangent and shares of the contact forces), and the contact point the element was
  // made with when no commit has given it one at t (the starting geometry). TversTdt alone
  // leaves the projection where the try left it, from which a try of the same calculation
  // starts again.
  void Retour_etat_garde();
  // True when the last residual held that release force.
  bool Force_de_liberation() const { return liberation.force; }
  // Energy the element has absorbed beyond what it stores (trapezoidal work of its forces
  // along the change of its gap, less the change of its penalty energy), at t+dt.
  double Energie_dissipee() const { return liberation.dissipe_tdt; }
  // With a friction law: the energy of the sticking spring at the last residual (held in
  // EnergiePenalisation), and what the tangential force took over the step beyond the
  // change of that energy (trapezoidal work along the relative motion: the friction).
  bool Avec_frottement() const;
  double Energie_tangentielle() const { return liberation.tangentielle_tdt; }
  double Dissipation_frottement() const { return liberation.frottement; }

  // ---- process-wide settings
  static void Change_dep_max(const double& d);
  static double Dep_max() { return dep_max; }
  static void Mise_a_jour_niveau_commentaire();
  static void Init_fct_pilotage_contact4(Fonction_nD* f) { fct_pilotage_contact4 = f; }
  // Number of layouts, residuals and matrices in the pools.
  static int Nb_ddl_pool() { return static_cast<int>(list_Ddl_global.size()); }
  static int Nb_SM_pool() { return static_cast<int>(list_SM.size()); }
  static int Nb_raideur_pool() { return static_cast<int>(list_raideur.size()); }

  // Test access to the state the increments carry.
  double& Gap_t() { return gap_t; }
  double& Mult_pene_t() { return mult_pene_t; }
  double Mult_pene_tdt() const { return mult_pene_tdt; }
  double Mult_tang_tdt() const { return mult_tang_tdt; }
  double& Dep_T_t() { return dep_T_t; }
  Coordonnee& Mt_() { return Mt; }
  // (a contact point set from outside is taken as followed on the current positions)
  Coordonnee& Mtdt_()
  {
    point_de_t = false;
    return Mtdt;
  }
  const Tableau<Noeud*>& TabNoeud_t() const { return tabNoeud_t; }
  Front* Elfront_t() const { return elfront_t; }
  // Moves the element to a copy of the boundary f during the increment (the boundary of
  // t is kept until the increment ends) and rebuilds the node table.
  void Change_frontiere(const Front& f);

 protected:
  int actif = 1;                      // 0 inactive, else the number of activations
  int actif_t = 1;                    // actif at t: a try that fails gives it back
  EnergieMeca energie_frottement;
  double energie_penalisation = 0.;

 private:
  Front* elfront = nullptr;            // owned
  Front* elfront_t = nullptr;          // owned when distinct from elfront
  Noeud* noeud = nullptr;              // not owned
  Noeud* noeud_t = nullptr;            // not owned
  Tableau<Noeud*> tabNoeud;            // slave, then the master nodes
  Tableau<Noeud*> tabNoeud_t;
  int num_zone_contact = 0;
  Tableau<Coordonnee> positions_esclave;  // ring of slave positions
  int nb_positions_esclave_t = 0, nb_positions_esclave_tdt = 0;
  int indice_position_esclave_t = 1, indice_position_esclave_tdt = 1;
  Coordonnee Mtdt;
  Coordonnee Mt;  // dimension 0: no contact point at t yet
  // the contact point the element was made with: Retour_etat_garde gives it back while no
  // commit has given the element a point at t (the elements of the starting geometry)
  Coordonnee M_creation;
  // Mtdt is the point of t, on the master nodes' positions of t: it has not been followed
  // since the last commit or roll back
  bool point_de_t = false;
  Coordonnee M_noeud_tdt_avant_projection;
  // the slave was put onto the face at t+dt after the last commit (the follow of an explicit
  // calculation): the record then holds that position, which the next increment starts from
  bool esclave_place_apres_validation = false;
  Vecteur phi_theta_0;
  bool intersection_convergee = false;  // of the last Intersection
  // The anchor of the sticking spring is the material point phi_theta_0 of elfront_initiale
  // (where the contact began, then moved after each kept increment in which the node slid).
  // A sliding node at the last residual and where its anchor must go for the spring to
  // give the cone's force: shape values on the same boundary, else a point to project.
  bool glisse_tdt = false;
  Coordonnee ancre_tdt;
  Vecteur phi_ancre_tdt;
  bool ancre_meme_front = false;
  // The slip of the last iterations of the increment: a node whose slip turns back between
  // two iterations has its solution between them, inside the sticking band that no sliding
  // tangent can reach (it has no stiffness along the slip); it is taken as sticking then, a
  // bounded number of times in an increment.
  struct Sens_glissement
  {
    bool glisse = false;  // the last tangent was a sliding one
    Coordonnee sens;      // its direction (unit)
    int nb_collages = 0;  // times taken as sticking in the increment
    void Raz()
    {
      glisse = false;
      nb_collages = 0;
    }
  };
  Sens_glissement sens_glissement;
  static constexpr int nb_collages_maxi = 10;
  Front* elfront_initiale = nullptr;  // owned
  int cas_solide = 0;
  bool cas_collant = false;
  int lissage_normale = 0;
  int nb_change_frontiere = 0;
  Vecteur* residu = nullptr;                     // in list_SM
  Mat_pleine* raideur = nullptr;                 // in list_raideur
  DdlElement* ddlElement_assemblage = nullptr;   // in list_Ddl_global
  Tableau<Noeud*> tabNoeud_pour_assemblage;
  Coordonnee force_contact, force_contact_t;
  bool force_appliquee = true, force_appliquee_t = true;  // false: force_contact not applied
  bool a_appuye = false;  // a force applied at one step of its life
  double F_N_max = 0., F_T_max = 0., F_N_max_t = 0., F_T_max_t = 0.;
  Tableau<Coordonnee> tabForce_cont, tabForce_cont_t;
  Coordonnee N;
  Coordonnee dep_tangentiel;
  int nb_decol_t = 0, nb_decol_tdt = 0;
  double gap_t = 0., gap_tdt = 0.;
  double dep_T_t = 0., dep_T_tdt = 0.;
  double nb_pene_t = 0., nb_pene_tdt = 0.;
  double mult_pene_t = 1., mult_pene_tdt = 1.;
  double mult_tang_t = 1., mult_tang_tdt = 1.;
  double penalisation = 0., penalisation_tangentielle = 0.;
  double penalisation_t = 0., penalisation_tangentielle_t = 0.;
  Fct_nD_contact fct_nD_contact;
  Tableau<double> valeurs_penalisation;
  int indice_valeurs_penalisation = 1;
  int type_trajectoire_t = 0, type_trajectoire_tdt = 0;
  // State of the release rule (its energies at t are in the restart record, so that a
  // restarted run releases a pressed node as the uninterrupted one does).
  struct Liberation
  {
    bool bornee = false;  // the rule is on
    bool force = false;   // the last residual held the release force
    bool prise = false;   // the release force was taken in this step
    double dissipe_t = 0., dissipe_tdt = 0.;
    double tangentielle_t = 0., tangentielle_tdt = 0.;  // energy of the sticking spring
    double frottement = 0.;  // energy the friction took over the step
  };
  Liberation liberation;
  // The last tangent of the step: its gap, whether it held the node, separated, by the
  // penalty's stiffness alone (ElContact::Raideur_de_bord), and for how many tangents in a
  // row so held the node has crept back less than halfway to the face.
  struct Tangente_precedente
  {
    double gap = 0.;
    bool sans_force = false;
    int lent = 0;
  };
  Tangente_precedente tangente_prec;
  bool rappel_face_plane = false;
  // Reads the optional end of the restart record: the state at t besides the labelled items.
  void Lecture_etat_t(std::istream& ent);
  // Change of the gap since t along the normal N, from the motion of the slave node and of
  // the master nodes at their shares phi.
  double Variation_gap(const Coordonnee& N, const Vecteur& phi) const;
  // Release force I (signed as the normal intensity) and its slope k for the gap g when the
  // rule applies to this residual; false otherwise. rendue_T: what the tangential force of
  // t gives back over the step.
  bool Force_liberation(double g, double dg, double rendue_T, double& I, double& k) const;
  // True when the tangent of a separated node (gap g > 0) keeps the penalty's stiffness: the
  // node pressed at t, its gap opened by no more than its penetration of t; or the node
  // inside the face at the last tangent of the step (pushed out by its own force at the
  // last correction); or held so at the last tangent, its gap closing since. These two
  // not under the release rule, whose force the path of the iterations decides.
  bool Raideur_de_bord(bool avec_raideur, bool t123, double g) const;
  // Relative motion dr of the slave node since t (the master nodes at their shares phi),
  // and the tangential force of t, N the current normal (0 without a friction law).
  void Deplacement_relatif(const Vecteur& phi, Coordonnee& dr) const;
  void Force_tangentielle_t(const Coordonnee& N, Coordonnee& F_T) const;
  // Absorbed energy at t+dt for the applied intensity I at gap g.
  void Bilan_liberation(double g, double dg, double I);

  // Work storage of the residual and tangent, sized once.
  struct Travail
  {
    Coordonnee X, M, deltaX, F_N, F_T, F, dep0, vit, F_frot, M0, F_essai, F_frot_essai, dep_rel, F_T_t;
    Vecteur phi;
    // the anchor's shape values carried to the nodes of the boundary in contact, in its
    // order: those of the nodes that the anchor's boundary shares with it, else 0
    Vecteur phi0;
    Tableau<Coordonnee> dN2;  // variations of a plane line's normal, from those of its tangent
    Droite dr;
    Plan pl;
    void Dimensionne(int dim);
  };
  Travail w;

  static std::list<DdlElement> list_Ddl_global;
  static std::list<Vecteur> list_SM;
  static std::list<Mat_pleine> list_raideur;
  static double dep_max;
  static int niveau_commentaire;
  static Fonction_nD* fct_pilotage_contact4;

  // The pooled layout of n nodes (created at the front of the pool when none exists).
  static DdlElement* Ddl_du_pool(int n);
  void RecupPlaceResidu(int n);
  void RecupPlaceRaideur(int n);
  // Value of a piloted parameter: the pilot function when set, else the parameter.
  double Valeur_pilotee(Fonction_nD* f, double parametre) const;
  double Valeur_fct_nD(Fonction_nD* f) const;
  // Geometric factor of the penalty; tangentiel selects the wording of the messages.
  // loi_si_rien: with points not computed yet, the bulk modulus of the law at t.
  double Facteur_geometrique(bool tangentiel, bool loi_si_rien = false) const;
  // Normal of a line boundary in space: towards the line from the slave node.
  void Normale_ligne_espace(const Coordonnee& T, Coordonnee& Nres) const;
  void Normale_point_1D(Coordonnee& Nres) const;
  // First natural base vector at the node of a point boundary of a segment.
  Coordonnee Normale_point_segment();
  // Normal stored at the first master node (N_FRONT_t).
  Coordonnee Normale_courante_noeud() const;
  // Inside answer of f's element for the slave node at t+dt, printed above level 5.
  int Test_interne(Front* f, const char* libelle, int niveau);
  // Whether the slave node, inside (cas 1) or on the border (cas 2) of the element of the
  // dead angle f, is held by it at the point P of f: on the border only at P itself (to the
  // accuracy of a point on a boundary of the size of f and of its neighbours): the border
  // of that element reaches beyond the dead angle, along faces that are not the zone's.
  bool Tenu_par_angle_mort(const Front& f, int cas, const Coordonnee& P) const;
  // Moves to a copy of the neighbour f (number i), with its messages.
  void Passe_sur(const Front& f, int i, int niveau, bool message_avant);
  // Normal at the boundary's current point (its last tangent).
  Coordonnee Normale_courante();
  // Common body of the residual and the tangent.
  void Calcul_SM_K(bool avec_raideur);
};

#endif
