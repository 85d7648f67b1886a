#ifndef OUTILSFONCTIONS_H
#define OUTILSFONCTIONS_H

// What the function tests share: the values and names of a table as vectors to compare, a
// failed evaluation.

#include <functional>
#include <string>
#include <vector>

#include "KvTestSupport.h"
#include "containers/Tableau.h"
#include "containers/Tableau_liste.h"
#include "functions/fonctions_nD/ErrCalculFct_nD.h"

namespace {

inline std::vector<double> Valeurs(const Tableau<double>& t)
{
  std::vector<double> v;
  for (int i = 1; i <= t.Taille(); ++i)
    v.push_back(t(i));
  return v;
}

inline std::vector<std::string> VecteurChaines(const Tableau<std::string>& t)
{
  std::vector<std::string> v;
  for (int i = 1; i <= t.Taille(); ++i)
    v.push_back(t(i));
  return v;
}

// True when f fails its evaluation (ErrCalculFct_nD); what it printed goes to *sortie.
inline bool EchecCalcul(const std::function<void()>& f, std::string* sortie = nullptr)
{
  return kvtest::Leve<ErrCalculFct_nD>(f, sortie);
}

}  // namespace

#endif
