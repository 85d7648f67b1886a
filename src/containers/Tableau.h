#ifndef TABLEAU_H
#define TABLEAU_H

// One-based, index-checked array owning exactly `nb_composantes` elements.
//
// Elements are copied with T's copy assignment into default-constructed slots (never
// with T's copy constructor, never moved). An array of pointers owns the pointers only.
// Every misuse prints a French message and stops the run through Sortie(1).
// The blocks of a trivial type of at most 256 bytes come from RecyclageMemoire (no allocator
// header); the others from new[].

#include <istream>
#include <list>
#include <memory>
#include <ostream>
#include <string>
#include <type_traits>
#include <utility>

#include "containers/RecyclageMemoire.h"

// Cold paths of the arrays: each prints its message on standard output and stops the run.
namespace TableauErreur {
[[noreturn]] void TailleConstructeur(const char* label);
[[noreturn]] void ChangeTaille(int taille_actuelle);
[[noreturn]] void Liberation();
[[noreturn]] void Indice(int i, int taille);
[[noreturn]] void Enleve(int i, int taille);
[[noreturn]] void TrancheDebut(int i, int taille);
[[noreturn]] void TrancheFin(int j, int taille);
[[noreturn]] void Entete(const std::string& lu, bool avec_message);
[[noreturn]] void TailleLue(bool avec_message);
// Element k of the n announced is missing or cannot be read.
[[noreturn]] void ElementLu(int k, int n, bool avec_message);
// Prints the message of an inconsistent release without stopping (for destructors).
void LiberationSignalee();
// Refuses (message, then stop) a string that would not read back as one word: empty,
// or holding white space. `label` names the writer in the message.
void VerifieMot(const std::string& mot, const char* label);
}  // namespace TableauErreur

template <class T>
class Tableau
{
 public:
  // Empty array: no block.
  Tableau() : nb_composantes(0), composantes(nullptr) {}
  // n elements holding the default value of T; n < 0 stops the run.
  explicit Tableau(int n);
  // n copies of x; n < 0 stops the run.
  Tableau(int n, T x);
  // Copy with a block of its own.
  Tableau(const Tableau<T>& a);
  // Releases the block; never throws (an inconsistent state is reported and leaked).
  virtual ~Tableau();

  // Element i, 1 <= i <= Taille(); any other index stops the run. The reference is
  // valid until the block changes (resize, release, assignment of another size).
  T& operator()(int i) const;
  // Number of elements.
  int Taille() const { return nb_composantes; }

  // Makes the array equal to a; the block is kept when the sizes are equal.
  Tableau<T>& operator=(const Tableau<T>& a);

  // Keeping resize: the leading min(old, n) elements are kept, new ones take T's
  // default value; the block is rebuilt unless n is the current size.
  void Change_taille(int n);
  // Filled resize: every element, old and new, becomes x (x may be an element).
  void Change_taille(int n, const T& x);
  // Removes element i and closes the gap.
  void Enleve(int i);
  // Sets every element to x; returns 1.
  int Inita(const T& x);
  // Destroys the elements and frees the block; stops the run on an inconsistent state.
  void Libere();
  // Exchanges the blocks (and sizes) of the two arrays; no element is copied.
  void Echange(Tableau<T>& a) noexcept
  {
    std::swap(nb_composantes, a.nb_composantes);
    std::swap(composantes, a.composantes);
  }

  // 1 when both arrays have the same size and equal elements (element != is used).
  int operator==(const Tableau<T>& a) const;
  // Opposite of ==.
  int operator!=(const Tableau<T>& a) const { return !(*this == a); }
  // First position holding x, 0 when absent.
  int Contient(const T& x) const;
  // Same search among the first n positions (n beyond the size is clamped to it).
  int Contient(const T& x, int n) const;
  // 1 when both arrays have the same size and agree on positions i to j.
  int Egalite_tranche(int i, const Tableau<T>& a, int j) const;
  // Becomes a copy of the list, in list order.
  void Init_from_list(const std::list<T>& l);
  // Replaces the content of the list by the elements, in array order.
  void Init_list(std::list<T>& l) const;

  // Text form "Tableau :taille= n e1 e2 ... " followed by a newline; precision untouched.
  std::ostream& Sortir(std::ostream& sort) const;
  // Same text form without the final newline.
  std::ostream& Sortir_sansRet(std::ostream& sort) const;
  // Reads the text form; a bad header prints a message and stops the run. Every element
  // is tested as it is read: a missing or unreadable one stops the run with its message.
  std::istream& Entree(std::istream& ent);

  // Digits used by operator<< for each element (17 for every element type).
  static int nb_diggit_double_calcul;

  template <class U>
  friend std::ostream& operator<<(std::ostream& sort, const Tableau<U>& tab);
  template <class U>
  friend std::istream& operator>>(std::istream& ent, Tableau<U>& tab);

 protected:
  int nb_composantes;  // number of elements; 0 exactly when composantes is null
  T* composantes;      // owned block of nb_composantes elements

  // Writes the counted form, setting the precision before each element if asked.
  std::ostream& Ecrit(std::ostream& sort, bool precision) const;
  // Reads the counted form; avec_message selects the reader's messages.
  std::istream& Lit(std::istream& ent, bool avec_message);
  // New block of n elements, each holding T's default value (value-initialised).
  static T* NouveauBloc(int n)
  {
    if (!Recycle(n)) return new T[n]();
    T* p = static_cast<T*>(RecyclageMemoire::Prend(n * sizeof(T)));
    std::uninitialized_value_construct_n(p, n);
    return p;
  }
  // New block of n default-initialised elements.
  static T* Bloc(int n)
  {
    if (!Recycle(n)) return new T[n];
    T* p = static_cast<T*>(RecyclageMemoire::Prend(n * sizeof(T)));
    std::uninitialized_default_construct_n(p, n);
    return p;
  }
  // Gives back a block of n elements from NouveauBloc or Bloc (null with n = 0).
  static void Rend(T* p, int n)
  {
    if (Recycle(n))
      RecyclageMemoire::Rend(p, n * sizeof(T));
    else
      delete[] p;
  }
  // The blocks of a trivial type that fit a small class are recycled (no allocator header).
  static bool Recycle(int n)
  {
    return std::is_trivial<T>::value && alignof(T) <= 16 && n > 0 &&
           static_cast<std::size_t>(n) * sizeof(T) <= RecyclageMemoire::pas * RecyclageMemoire::nb_classes;
  }
};

template <class T>
int Tableau<T>::nb_diggit_double_calcul = 17;

// Writes the text form, setting 17 significant digits before each element (the
// precision is left set); no final newline.
template <class T>
std::ostream& operator<<(std::ostream& sort, const Tableau<T>& tab)
{
  return tab.Ecrit(sort, true);
}

// Reads the text form; a bad header or count stops the run without a message of its own,
// a missing or unreadable element with its message.
template <class T>
std::istream& operator>>(std::istream& ent, Tableau<T>& tab)
{
  return tab.Lit(ent, false);
}

// ------------------------------------------------------------------ implementation

namespace TableauDetail {
// Beyond this many elements a block being read grows with the elements actually read,
// so that a damaged count cannot size a block that the stream does not fill.
constexpr int kBlocLecture = 4096;

// Before writing: strings must read back as one word each; other types need no check.
template <class T>
inline void VerifieElements(const T*, int) {}
inline void VerifieElements(const std::string* t, int n)
{
  for (int k = 0; k < n; ++k)
    TableauErreur::VerifieMot(t[k], "TABLEAU_T::SORTIR(... \n");
}
}  // namespace TableauDetail

template <class T>
Tableau<T>::Tableau(int n) : nb_composantes(0), composantes(nullptr)
{
  if (n < 0)
    TableauErreur::TailleConstructeur("TABLEAU_T::TABLEAU_T(int ) \n");
  if (n > 0)
  {
    composantes = NouveauBloc(n);
    nb_composantes = n;
  }
}

template <class T>
Tableau<T>::Tableau(int n, T x) : nb_composantes(0), composantes(nullptr)
{
  if (n < 0)
    TableauErreur::TailleConstructeur("TABLEAU_T::TABLEAU_T(int ,T ) \n");
  if (n > 0)
  {
    composantes = Bloc(n);
    for (int k = 0; k < n; ++k)
      composantes[k] = x;
    nb_composantes = n;
  }
}

template <class T>
Tableau<T>::Tableau(const Tableau<T>& a) : nb_composantes(0), composantes(nullptr)
{
  if (a.nb_composantes > 0)
  {
    T* bloc = Bloc(a.nb_composantes);
    try
    {
      for (int k = 0; k < a.nb_composantes; ++k)
        bloc[k] = a.composantes[k];
    }
    catch (...)
    {
      Rend(bloc, a.nb_composantes);
      throw;
    }
    composantes = bloc;
    nb_composantes = a.nb_composantes;
  }
}

template <class T>
Tableau<T>::~Tableau()
{
  if (nb_composantes <= 0 && composantes != nullptr)
  {
    TableauErreur::LiberationSignalee();
    return;
  }
  Rend(composantes, nb_composantes);
}

template <class T>
inline T& Tableau<T>::operator()(int i) const
{
  // One unsigned test covers i < 1 and i > size (the size is never negative). Kept this
  // small so that the compiler inlines it everywhere, also inside other small accessors.
  const int n = nb_composantes;
  const unsigned k = static_cast<unsigned>(i) - 1u;
  if (k >= static_cast<unsigned>(n))
    TableauErreur::Indice(i, n);
  return composantes[k];
}

template <class T>
void Tableau<T>::Libere()
{
  if (nb_composantes > 0)
  {
    Rend(composantes, nb_composantes);
  }
  else if (composantes != nullptr)
  {
    TableauErreur::Liberation();
  }
  composantes = nullptr;
  nb_composantes = 0;
}

template <class T>
Tableau<T>& Tableau<T>::operator=(const Tableau<T>& a)
{
  if (nb_composantes != a.nb_composantes)
  {
    if (composantes != nullptr)
      Libere();
    if (a.nb_composantes > 0)
    {
      composantes = Bloc(a.nb_composantes);
      nb_composantes = a.nb_composantes;
      for (int k = 0; k < nb_composantes; ++k)
        composantes[k] = a.composantes[k];
    }
    else
    {
      nb_composantes = 0;
      composantes = nullptr;
    }
  }
  else
  {
    for (int k = 0; k < nb_composantes; ++k)
      composantes[k] = a.composantes[k];
  }
  return *this;
}

template <class T>
void Tableau<T>::Change_taille(int n)
{
  if (n < 0)
    TableauErreur::ChangeTaille(nb_composantes);
  if (n == nb_composantes)
    return;
  if (n == 0)
  {
    T* ancien = composantes;
    const int taille = nb_composantes;
    nb_composantes = 0;
    composantes = nullptr;
    Rend(ancien, taille);
    return;
  }
  T* bloc = NouveauBloc(n);
  const int garde = n < nb_composantes ? n : nb_composantes;
  try
  {
    for (int k = 0; k < garde; ++k)
      bloc[k] = composantes[k];
  }
  catch (...)
  {
    Rend(bloc, n);
    throw;
  }
  Rend(composantes, nb_composantes);
  composantes = bloc;
  nb_composantes = n;
}

template <class T>
void Tableau<T>::Change_taille(int n, const T& x)
{
  if (n < 0)
    TableauErreur::ChangeTaille(nb_composantes);
  if (n == nb_composantes)
  {
    // x may be one of the elements: it keeps its value while assigned in order
    for (int k = 0; k < n; ++k)
      composantes[k] = x;
    return;
  }
  if (n == 0)
  {
    T* ancien = composantes;
    const int taille = nb_composantes;
    nb_composantes = 0;
    composantes = nullptr;
    Rend(ancien, taille);
    return;
  }
  T* bloc = Bloc(n);
  try
  {
    for (int k = 0; k < n; ++k)
      bloc[k] = x;
  }
  catch (...)
  {
    Rend(bloc, n);
    throw;
  }
  Rend(composantes, nb_composantes);
  composantes = bloc;
  nb_composantes = n;
}

template <class T>
void Tableau<T>::Enleve(int i)
{
  if (i < 1 || i > nb_composantes)
    TableauErreur::Enleve(i, nb_composantes);
  if (nb_composantes == 1)
  {
    Change_taille(0);
    return;
  }
  const int m = nb_composantes;
  T* bloc = Bloc(m - 1);
  try
  {
    for (int k = 1; k < i; ++k)
      bloc[k - 1] = composantes[k - 1];
    for (int k = i + 1; k <= m; ++k)
      bloc[k - 2] = composantes[k - 1];
  }
  catch (...)
  {
    Rend(bloc, m - 1);
    throw;
  }
  Rend(composantes, m);
  composantes = bloc;
  nb_composantes = m - 1;
}

template <class T>
int Tableau<T>::Inita(const T& x)
{
  for (int k = 0; k < nb_composantes; ++k)
    composantes[k] = x;
  return 1;
}

template <class T>
int Tableau<T>::operator==(const Tableau<T>& a) const
{
  if (nb_composantes != a.nb_composantes)
    return 0;
  for (int k = 0; k < nb_composantes; ++k)
    if (a.composantes[k] != composantes[k])
      return 0;
  return 1;
}

template <class T>
int Tableau<T>::Contient(const T& x) const
{
  for (int k = 0; k < nb_composantes; ++k)
    if (composantes[k] == x)
      return k + 1;
  return 0;
}

template <class T>
int Tableau<T>::Contient(const T& x, int n) const
{
  const int fin = n < nb_composantes ? n : nb_composantes;
  for (int k = 0; k < fin; ++k)
    if (composantes[k] == x)
      return k + 1;
  return 0;
}

template <class T>
int Tableau<T>::Egalite_tranche(int i, const Tableau<T>& a, int j) const
{
  if (i < 1 || i > nb_composantes)
    TableauErreur::TrancheDebut(i, nb_composantes);
  if (j > nb_composantes)
    TableauErreur::TrancheFin(j, nb_composantes);
  if (a.nb_composantes != nb_composantes)
    return 0;
  for (int k = i; k <= j; ++k)
    if (a.composantes[k - 1] != composantes[k - 1])
      return 0;
  return 1;
}

template <class T>
void Tableau<T>::Init_from_list(const std::list<T>& l)
{
  Change_taille(static_cast<int>(l.size()));
  int k = 0;
  for (const T& x : l)
    composantes[k++] = x;
}

template <class T>
void Tableau<T>::Init_list(std::list<T>& l) const
{
  l.clear();
  for (int k = 0; k < nb_composantes; ++k)
    l.push_back(composantes[k]);
}

template <class T>
std::ostream& Tableau<T>::Ecrit(std::ostream& sort, bool precision) const
{
  TableauDetail::VerifieElements(composantes, nb_composantes);
  sort << "Tableau :taille= " << nb_composantes << " ";
  for (int k = 0; k < nb_composantes; ++k)
  {
    if (precision)
      sort.precision(nb_diggit_double_calcul);
    sort << composantes[k];
    sort << " ";
  }
  return sort;
}

template <class T>
std::ostream& Tableau<T>::Sortir(std::ostream& sort) const
{
  Ecrit(sort, false);
  sort << "\n";
  return sort;
}

template <class T>
std::ostream& Tableau<T>::Sortir_sansRet(std::ostream& sort) const
{
  return Ecrit(sort, false);
}

template <class T>
std::istream& Tableau<T>::Lit(std::istream& ent, bool avec_message)
{
  std::string mot;
  ent >> mot;
  if (mot != "Tableau")
    TableauErreur::Entete(mot, avec_message);
  ent >> mot;  // the label, not checked
  int n = -1;
  ent >> n;
  if (!ent || n < 0)
    TableauErreur::TailleLue(avec_message);
  // Leading elements are kept and read in place, as with one Change_taille(n); a large
  // count is sized step by step, doubling once the elements read fill the block.
  int place = n;
  if (n > nb_composantes && n > TableauDetail::kBlocLecture)
    place = nb_composantes > TableauDetail::kBlocLecture ? nb_composantes : TableauDetail::kBlocLecture;
  Change_taille(place);
  for (int k = 0; k < n; ++k)
  {
    if (k == nb_composantes)
      Change_taille(n - k <= k ? n : 2 * k);
    ent >> composantes[k];
    if (!ent)
      TableauErreur::ElementLu(k + 1, n, avec_message);
  }
  return ent;
}

template <class T>
std::istream& Tableau<T>::Entree(std::istream& ent)
{
  return Lit(ent, true);
}

#endif
