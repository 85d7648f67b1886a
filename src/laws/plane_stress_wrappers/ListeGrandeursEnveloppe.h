#ifndef LISTEGRANDEURSENVELOPPE_H
#define LISTEGRANDEURSENVELOPPE_H

// The wrappers' lists of particular quantities.

#include "containers/List_io.h"
#include "quantities/TypeQuelconque.h"

class ListeGrandeursEnveloppe
{
 public:
  // One more entry in the first table of quantity e, or the quantity appended with a table
  // of one entry (the model's) when absent.
  template <class Tab>
  static void Ajoute(List_io<TypeQuelconque>& liTQ, EnumTypeQuelconque e, Enum_ddl ddl, const Tab& modele)
  {
    for (TypeQuelconque& q : liTQ)
      if (q.EnuTypeQuelconque() == TypeQuelconque_enum_etendu(e))
      {
        auto& t = dynamic_cast<Tab&>(*q.Grandeur_pointee());
        t.Change_taille(t.Taille() + 1);
        return;
      }
    liTQ.push_back(TypeQuelconque(e, ddl, modele));
  }
};

#endif
