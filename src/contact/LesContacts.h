#ifndef LESCONTACTS_H
#define LESCONTACTS_H

// The contact manager. The contact search is not built yet: the manager holds no
// contact element, so every pass over its elements does nothing and its extremes are 0.

#include <list>

#include "nodes/Condilineaire.h"
#include "containers/Basiques.h"
#include "containers/List_io.h"
#include "containers/Tableau.h"
#include "frame/Temps_CPU_KVpp.h"

class MotCle;

class ElContact;
class Element;
class LesFonctions_nD;
class LesMaillages;
class LesReferences;
class Nb_assemb;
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

  LesContacts() = default;
  // Copies the zones and the state as they are (no part of the program copies a manager).
  LesContacts(const LesContacts&) = default;
  LesContacts& operator=(const LesContacts&) = delete;
  virtual ~LesContacts() = default;

  // CPU counter of the contact computations.
  const Temps_CPU_KVpp& Temps_cpu_Contact() const { return tempsContact; }
  // Every contact element, active or not, in a stable order (not owned by the caller).
  const List_io<ElContact*>& LesElementsDeContact() const { return listContact; }
  // Minimum and maximum normal force and maximum tangential force over the active
  // elements, printed when affiche is true and the print level is above 2.
  Extremes Forces_contact_maxi(bool affiche) const;
  // Extreme normal and tangential gaps over the active elements, printed likewise.
  Extremes Gap_contact_maxi(bool affiche) const;

  // ---- couplings for the storage of the global matrices
  // Over the active elements: largest half width (demi) and total width (total) of their
  // couplings in case cas, diagonal included, and the sum of their widest couplings
  // (cumule); true when there is any such element. Without elements: zeros and false.
  virtual bool Largeur_Bande(int& demi, int& total, const Nb_assemb& cas, int& cumule) const;
  // One linear coupling per active contact element (empty without elements).
  virtual std::list<Condilineaire> ConnectionCLL() const;
  // Takes the node-to-element index of the meshes after a renumbering.
  virtual void Mise_a_jour_indice(const Tableau<const Tableau<List_io<Element*> >*>& ind);

  // ---- contact search, state and conditions, as the implicit algorithms call them
  // Without a contact search no contact element is ever created: every operation below
  // leaves the state as it is and reports no change.
  // Prepares the contact zones once (says that the contact search is not available).
  virtual void Init_contact(LesMaillages& lesMail, const LesReferences& lesRef, LesFonctions_nD* lesFonctionsnD);
  // True while Init_contact has not run.
  bool Init_contact_pas_effectue() const { return !init_contact_fait; }
  // Checks the initial positions of the slave nodes.
  virtual void Verification();
  // Creates the contact elements of the slave nodes in reach (boxes enlarged by twice
  // dep_max); true when it created any.
  virtual bool DefElemCont(double dep_max);
  // Follows the active elements (0: a lost non-glued contact becomes inactive, 1: only a
  // contact whose test is 0); true when something changed.
  virtual bool Actualisation(int choix);
  // After a converged increment: inactive elements re-tested, new contacts searched;
  // true when new elements were created.
  virtual bool Nouveau(double dep_max);
  // Erases the inactive elements; true when something was erased.
  virtual bool SuppressionDefinitiveElemInactif();
  // Releases the glued nodes that separate; true when any was released.
  virtual bool RelachementNoeudcolle();
  // Commits (TdtversT) or restores (TversTdt) the state of the contact elements.
  virtual void TdtversT();
  virtual void TversTdt();
  // Clears the marks of the contact conditions.
  virtual void EffMarque();
  // Contact reactions from the residual; decolle becomes true when an element separates.
  virtual void CalculReaction(Vecteur& residu, bool& decolle, const Nb_assemb& cas, bool affiche);
  // Linear conditions of the active elements in case cas (valid until the next call).
  virtual std::list<Condilineaire>& ConditionLin(const Nb_assemb& cas);

  // ---- contact zones of the command file
  // Reads the contact blocks standing at the current record (auto_contact, zone_contact,
  // glue_contact, glue_contact_init_gap_zero, contact_solide_deformable), if any; the
  // references named must exist. Throws UtilLecture::ErrNouvelleDonnee on an error.
  void Lecture_zone_contact(UtilLecture& entreePrinc, const LesReferences& lesRef);
  // Zones in reading order: slave mesh name (empty: none), slave node reference, master
  // mesh name (empty: none), master boundary reference, glue code (0, 1 or 2).
  const std::list<Quatre_string_un_entier>& Zones_lues() const { return zones_lues; }
  // Per zone, 1 when the normal is smoothed; one entry 0 when no zone was read.
  const Tableau<int>& Lissage_zone() const { return lissage_zone; }
  // Pairs (solid mesh name, deformable mesh name).
  const std::list<Deux_String>& Couples_solide_deformable() const { return couples_solide_deformable; }
  // Number of slave meshes also in auto-contact.
  int Nb_maillages_auto_contact() const { return nb_maillages_auto_contact; }
  // The manager's comment level: NIVEAU_COMMENTAIRE_LESCONTACTS of the active control
  // parameters when not 0, else the global print level.
  int Permet_affichage() const;

  // ---- command-file builder
  // Console dialogue writing a commented template of the contact blocks into the command
  // file being built.
  void Info_commande_LesContacts(UtilLecture& entreePrinc);

 protected:
  Temps_CPU_KVpp tempsContact;
  bool init_contact_fait = false;                 // Init_contact has run
  std::list<Condilineaire> conditions_lineaires;  // returned by ConditionLin
  List_io<ElContact*> listContact;  // filled by the contact search

  // ---- zones read from the command file
  std::list<Quatre_string_un_entier> zones_lues;       // in reading order
  Tableau<int> lissage_zone;                           // per zone: normal smoothing
  int nb_maillages_auto_contact = 0;                   // slave meshes also masters
  std::list<Deux_String> couples_solide_deformable;    // (solid, deformable) mesh names
  static MotCle motCle;                                // ends a list of zones

 private:
  // Reads a pass of contact blocks; smoothing values of the zones read appended to lissage.
  void Lecture_passe(UtilLecture& entreePrinc, const LesReferences& lesRef, int niveau, std::list<int>& lissage);
};

#endif
