// Couplings of the contact elements for the storage of the global matrices. The manager
// holds no contact element yet: no coupling.

#include "contact/LesContacts.h"

bool LesContacts::Largeur_Bande(int& demi, int& total, const Nb_assemb&, int& cumule) const
{
  demi = 0;
  total = 0;
  cumule = 0;
  return false;
}

std::list<Condilineaire> LesContacts::ConnectionCLL() const { return std::list<Condilineaire>(); }

void LesContacts::Mise_a_jour_indice(const Tableau<const Tableau<List_io<Element*> >*>&) {}
