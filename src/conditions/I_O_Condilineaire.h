#ifndef I_O_CONDILINEAIRE_H
#define I_O_CONDILINEAIRE_H

// A linear condition as written in the command file. One record describes a family of
// relations: a main reference of nodes and optional associated references of the same
// size; relation i ties the degrees of freedom of one family at node i of each reference.
// Three kinds: general (a value and one coefficient per degree of freedom and per node),
// projection on a plane (effective dimension 3) or a line (effective dimension 2), strict
// equality (no value, no coefficients). Active in a time window, optionally scaled,
// relative, and with load curves on the value and each coefficient.
// The inherited val holds the coefficients as read (for a projection the normal or
// direction as read); the inherited beta the value as read (for a projection, the value of
// the last projection). The effective dimension is the space dimension, minus 1 in
// axisymmetry.

#include <iosfwd>
#include <string>

#include "boundary/Droite.h"
#include "boundary/Plan.h"
#include "nodes/Condilineaire.h"
#include "containers/Basiques.h"
#include "containers/PtrCopie.h"
#include "containers/Tableau.h"
#include "enums/Enum_ddl.h"
#include "geometry/Vecteur.h"

class Noeud;
class UtilLecture;

class I_O_Condilineaire : public Condilineaire
{
 public:
  I_O_Condilineaire();
  I_O_Condilineaire(const I_O_Condilineaire& a);
  // Copies every field; the associated mesh names only when a has a mesh name (a record
  // without mesh name clears the target's name and its associated mesh names).
  I_O_Condilineaire& operator=(const I_O_Condilineaire& a);
  ~I_O_Condilineaire() = default;

  // ---- read access
  const std::string& NomRef() const { return nom_ref; }
  // Mesh of the main reference; null when none (owned by the record).
  const std::string* NomMaillage() const { return nom_maillage.get(); }
  const Tableau<std::string>& ReferenceAssociees() const { return refs_associe; }
  const Tableau<std::string>& NomMaillageAssociees() const { return nom_mail_associe; }
  Enum_ddl TypeEnu() const { return enu; }
  // The condition is a projection on a plane or a line.
  bool PlanDroite() const { return def_auto_par_rotation; }
  bool StricteEgalite() const { return stricte_egalite; }
  // Centre node (mesh name, number) of a projection; null for a fixed centre.
  const String_et_entier* RefNoeudRotation() const { return type_centre == 1 ? nullptr : &ref_noeud_centre; }
  // Number of load-curve names (0: none).
  int ExisteFonctionChargeCoef() const { return tab_fctch.Taille(); }
  const std::string& NomFctch(int i) const { return tab_fctch(i); }
  bool Etat_validation() const { return precedent != 0; }
  double Echelle() const { return echelle; }
  double Temps_mini() const { return t_min; }
  double Temps_maxi() const { return t_max; }
  int ConditionRelative() const { return condition_relative; }
  int NbDdlFamille() const { return nbddlfamille; }
  int TypeCentre() const { return type_centre; }
  const Plan& PlanProjection() const { return plan_projection; }
  const Droite& DroiteProjection() const { return droite_projection; }

  // ---- time window
  // t_min < t <= t_max.
  bool Temps_actif(double t) const { return t_min < t && t <= t_max; }
  bool Pas_a_prendre_en_compte_dans_intervalle(double t) const { return !Temps_actif(t); }
  // Records the activity at t.
  void Validation(double t) { precedent = Temps_actif(t) ? 1 : 0; }

  // ---- reading
  // Reads one condition from the current record on (three or four records); a bad record
  // prints its message and throws UtilLecture::ErrNouvelleDonnee(-1).
  void Lecture(UtilLecture& entree);
  // Sets the family size and checks the number of coefficients (stops the run).
  void Initialisation_condil();

  // ---- building of the relations
  // Fills `condition` with the relation of one group of nodes: noeuds(1) on the main
  // reference, noeuds(k+1) the node of the same rank of the k-th associated reference.
  // Chooses the eliminated degree of freedom of noeuds(1) (the free one with the largest
  // coefficient, marked fixed) and presets its value at t+dt so that the relation holds
  // (none for a projection, whose nodes are projected beforehand). A strict equality
  // leaves `condition` unchanged. No free degree of freedom with a coefficient above
  // 1e-10 stops the run, naming the reference, the node and lieu (the place of the record).
  Condilineaire& ConstructionCondition(Tableau<Noeud*>& noeuds, Condilineaire& condition,
                                       const std::string& lieu = std::string());
  // One relation of a strict equality: component `composante` of the family equal on the
  // two nodes of `paire`, eliminated (and preset as the other's) on paire(1), or on
  // paire(2) where it is held on paire(1) only; the relation's first node is the one.
  Condilineaire& ConstructionEgalite(const Tableau<Noeud*>& paire, int composante, Condilineaire& condition);
  // The unknown of component composante of a strict equality.
  Enum_ddl Ddl_egalite(int composante) const;
  // Values at t+dt of the load curves (same indexing as the names).
  void Valeur_fonctionChargeCoef(const Vecteur& valeurs) { val_fctch = valeurs; }

  // ---- projection on a plane or a line
  // Centre node of this step (not owned); with a centre node, the point of the line or
  // plane becomes its initial (type 2) or t+dt (type 3) position.
  void ChangeCentreNoeudRotation(Noeud* noe);
  // Direction of the line or normal of the plane from the coefficients as read, times
  // the load curves when there are some; normalised.
  void ActualiseDirectionPlanDroite();
  // True when component i of the relation's normal is below 1e-12 in absolute value: the
  // plane's normal, or for a line the normal (-U2, U1) of its direction U.
  bool Coherence_condi_PlanDroite(int i) const;
  // Replaces M by its projection on the line or plane and sets the value of the relation.
  Coordonnee& ProjectionSurPlanDroite_et_calValCondiLin(Coordonnee& M);

  // ---- other
  // Equality of every read field (reals compared exactly).
  bool operator==(const I_O_Condilineaire& a) const;
  bool operator!=(const I_O_Condilineaire& a) const { return !(*this == a); }
  // Two conditions on one reference are never remarked.
  bool MemeCibleMaisDataDifferents(const I_O_Condilineaire&) const { return false; }
  // Display on standard output.
  void Affiche() const;

  // Command template: console menus collecting one linear condition (projection, general
  // or strict equality), written to sort in the form Lecture reads when it is complete;
  // with plusieurs_maillages every reference carries a mesh name. No state is kept.
  void Info_commande_conditionLineaire(std::ostream& sort, bool plusieurs_maillages);

  // Restart form; the reader stops the run on a wrong first word or a damaged record.
  friend std::ostream& operator<<(std::ostream& sort, const I_O_Condilineaire& c);
  friend std::istream& operator>>(std::istream& ent, I_O_Condilineaire& c);

 private:
  std::string Cible(const Noeud& N, const std::string& lieu) const;
  // The relation of coefficients c (one set per node of noeuds) and value beta.
  Condilineaire& Construction(Tableau<Noeud*>& noeuds, const Vecteur& c, double beta, Condilineaire& condition,
                              const std::string& lieu);
  PtrCopie<std::string> nom_maillage;      // mesh of the main reference; owned, null: none
  std::string nom_ref;                     // main reference of nodes
  Tableau<std::string> refs_associe;       // associated references, in reading order
  Tableau<std::string> nom_mail_associe;   // their meshes, only with nom_maillage
  double t_min;                            // time window
  double t_max;
  double echelle;                          // scale
  Enum_ddl enu;                            // first kind of the family
  int nbddlfamille;                        // size of the family (axisymmetry included)
  int condition_relative;                  // 0: absolute
  int precedent;                           // activity at the last validation
  Tableau<std::string> tab_fctch;          // load curves: 1 value, i+1 coefficient i
  Vecteur val_fctch;                       // their values at t+dt
  bool def_auto_par_rotation;              // projection on a plane or a line
  int type_centre;                         // 1 fixed, 2 node at t=0, 3 node at t+dt
  String_et_entier ref_noeud_centre;       // centre node for type_centre 2 and 3
  Noeud* noe_centre;                       // centre node of the last update; not owned
  Plan plan_projection;                    // effective dimension 3
  Droite droite_projection;                // effective dimension 2
  bool stricte_egalite;                    // strict equality
};

#endif
