#ifndef LESCONTACTS_H
#define LESCONTACTS_H

// The contact manager. The contact search is not built yet: the manager holds no
// contact element, so every pass over its elements does nothing and its extremes are 0.

#include <list>

#include "conditions/Condilineaire.h"
#include "containers/List_io.h"
#include "containers/Tableau.h"
#include "frame/Temps_CPU_KVpp.h"

class ElContact;
class Element;
class Nb_assemb;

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
  LesContacts(const LesContacts&) = delete;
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

 protected:
  Temps_CPU_KVpp tempsContact;
  List_io<ElContact*> listContact;  // filled by the contact search
};

#endif
