#ifndef LISTEGRANDEURSENVELOPPE_H
#define LISTEGRANDEURSENVELOPPE_H

// The wrappers' lists of particular quantities.

#include <list>

#include "containers/List_io.h"
#include "quantities/TypeQuelconque.h"

class EnergieMeca;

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
  // f(q, n) for each quantity q of liTQ without a name, n its entry for this law (from
  // decompte); the law's count is advanced when f filled the entry (returned true).
  template <class F>
  static void Remplit(List_io<TypeQuelconque>& liTQ, std::list<int>& decompte, F f)
  {
    auto id = decompte.begin();
    for (auto it = liTQ.begin(); it != liTQ.end() && id != decompte.end(); ++it, ++id)
    {
      if (!it->EnuTypeQuelconque().Nom_vide())
        continue;
      if (f(*it, *id + 1))
        ++(*id);
    }
  }
  // Entry n of q, when q is one of the individual energies at t, from energ_t; false when
  // it is not.
  static bool Energie_individuelle(TypeQuelconque& q, int n, const EnergieMeca& energ_t);
};

#endif
