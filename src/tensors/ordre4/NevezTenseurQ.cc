/*
 * Builds fourth-order tensors on the heap from an integer type code or from an existing tensor,
 * and serves the constant identity tensors. The public functions are one-line bindings of a
 * variance to a template: Nouveau and Copie pick a concrete class from a Classes list, while
 * NouveauMixte and CopieMixte know a single class each. A code that matches no class goes to
 * Refus, which ends the run, so callers have no null pointer to test for. The identities go
 * through Constante, which keeps one object per combination of template arguments.
 */
#include "tensors/ordre4/NevezTenseurQ.h"

#include <iostream>
#include <type_traits>

#include "frame/Sortie.h"
#include "tensors/ordre2/NevezTenseur.h"
#include "tensors/ordre2/Tenseur1BB.h"
#include "tensors/ordre4/Tenseur1BBBB.h"
#include "tensors/ordre4/Tenseur1BBHH.h"
#include "tensors/ordre2/Tenseur1HH.h"
#include "tensors/ordre4/Tenseur1HHBB.h"
#include "tensors/ordre4/Tenseur1HHHH.h"
#include "tensors/ordre2/Tenseur2BB.h"
#include "tensors/ordre4/Tenseur2BBBB.h"
#include "tensors/ordre4/Tenseur2BBHH.h"
#include "tensors/ordre2/Tenseur2HH.h"
#include "tensors/ordre4/Tenseur2HHBB.h"
#include "tensors/ordre4/Tenseur2HHHH.h"
#include "tensors/ordre2/Tenseur3BB.h"
#include "tensors/ordre4/Tenseur3BBBB.h"
#include "tensors/ordre4/Tenseur3BBHH.h"
#include "tensors/ordre2/Tenseur3HH.h"
#include "tensors/ordre4/Tenseur3HHBB.h"
#include "tensors/ordre4/Tenseur3HHHH.h"
#include "tensors/ordre4/TenseurQ3geneBBBB.h"
#include "tensors/ordre4/TenseurQ3geneBBHH.h"
#include "tensors/ordre4/TenseurQ3geneHHBB.h"
#include "tensors/ordre4/TenseurQ3geneHHHH.h"
#include "tensors/ordre4/TenseurQ1_troisSym_BBBB.h"
#include "tensors/ordre4/TenseurQ1_troisSym_HHHH.h"
#include "tensors/ordre4/TenseurQ2_troisSym_BBBB.h"
#include "tensors/ordre4/TenseurQ2_troisSym_HHHH.h"
#include "tensors/ordre4/TenseurQ3_troisSym_BBBB.h"
#include "tensors/ordre4/TenseurQ3_troisSym_HHHH.h"
#include "tensors/ordre4/TenseurQ1geneBHBH.h"
#include "tensors/ordre4/TenseurQ1geneBHHB.h"
#include "tensors/ordre4/TenseurQ1geneHBBH.h"
#include "tensors/ordre4/TenseurQ1geneHBHB.h"

namespace NevezQ {
// Nouveau and Copie end on this call without a return statement, so they rely on [[noreturn]]: if
// Sortie(1) came back, the behaviour would be undefined.
[[noreturn]] void Refus(const char* variance)
{
  std::cout << " erreur d'allocation de nouveau tenseur" << variance << " \n";
  Sortie(1);
}

int Abs(int n) { return n < 0 ? -n : n; }

// The concrete classes of a variance by type code: 11, 22, 33, 30, then for HHHH and
// BBBB those of major symmetry 106, 206, 306.
template <class Q_, class C11, class C22, class C33, class C30, class C106 = void, class C206 = void,
          class C306 = void>
struct Classes
{
  using Q = Q_;
  using T11 = C11;
  using T22 = C22;
  using T33 = C33;
  using T30 = C30;
  using T106 = C106;
  using T206 = C206;
  using T306 = C306;
};

// The lookup has two stages: the codes every list has, then the major-symmetry codes if the list
// names them. With ClassesBBBB, 206 matches nothing in the first switch and builds T206 in the
// second; with ClassesHHBB the second switch does not exist and 206 reaches Refus.
template <class C>
typename C::Q* Nouveau(int code, double val, const char* variance)
{
  switch (code) {
    case 11: return new typename C::T11(val);
    case 22: return new typename C::T22(val);
    case 33: return new typename C::T33(val);
    case 30: return new typename C::T30(val);
  }
  // This must be if constexpr: for HHBB and BBHH, T106 is void and new void(val) would not
  // compile. Only T106 is tested, so a list has to give all three major-symmetry classes or none.
  if constexpr (!std::is_void_v<typename C::T106>) {
    switch (code) {
      case 106: return new typename C::T106(val);
      case 206: return new typename C::T206(val);
      case 306: return new typename C::T306(val);
    }
  }
  Refus(variance);
}

// The casts are unchecked, so the copy is right only if Dimension() names the true concrete class
// of a; a new class reusing an existing code would be read through the wrong type.
template <class C>
typename C::Q* Copie(const typename C::Q& a, const char* variance)
{
  // The sign of the code is dropped, so a tensor reporting -22 is copied as a T22, like one
  // reporting 22. Nouveau takes its code as given and refuses -22.
  switch (Abs(a.Dimension())) {
    case 11: return new typename C::T11(static_cast<const typename C::T11&>(a));
    case 22: return new typename C::T22(static_cast<const typename C::T22&>(a));
    case 33: return new typename C::T33(static_cast<const typename C::T33&>(a));
    case 30: return new typename C::T30(a);
  }
  if constexpr (!std::is_void_v<typename C::T106>) {
    switch (Abs(a.Dimension())) {
      case 106: return new typename C::T106(static_cast<const typename C::T106&>(a));
      case 206: return new typename C::T206(static_cast<const typename C::T206&>(a));
      case 306: return new typename C::T306(static_cast<const typename C::T306&>(a));
    }
  }
  Refus(variance);
}

using ClassesHHHH = Classes<TenseurHHHH, Tenseur1HHHH, Tenseur2HHHH, Tenseur3HHHH, TenseurQ3geneHHHH,
                            TenseurQ1_troisSym_HHHH, TenseurQ2_troisSym_HHHH, TenseurQ3_troisSym_HHHH>;
using ClassesBBBB = Classes<TenseurBBBB, Tenseur1BBBB, Tenseur2BBBB, Tenseur3BBBB, TenseurQ3geneBBBB,
                            TenseurQ1_troisSym_BBBB, TenseurQ2_troisSym_BBBB, TenseurQ3_troisSym_BBBB>;
using ClassesHHBB = Classes<TenseurHHBB, Tenseur1HHBB, Tenseur2HHBB, Tenseur3HHBB, TenseurQ3geneHHBB>;
using ClassesBBHH = Classes<TenseurBBHH, Tenseur1BBHH, Tenseur2BBHH, Tenseur3BBHH, TenseurQ3geneBBHH>;

// The mixed variances have only their 1D general classes, of code 10, asked for by 106.
template <class G>
G* NouveauMixte(int code, double val, const char* variance)
{
  // Creation and copy use different codes: 106 is asked for here, yet the tensor built carries 10.
  // Passing a mixed tensor's own Dimension() back to this function is therefore refused.
  if (code != 106) Refus(variance);
  return new G(val);
}

template <class G, class Q>
G* CopieMixte(const Q& a, const char* variance)
{
  // Tested before the cast below, which is valid only if a really is a G.
  if (a.Dimension() != 10) Refus(variance);
  return new G(static_cast<const G&>(a));
}

// A constant tensor T(options..., premier(), second()), built at its first use, after the
// second-order identities it reads; never destroyed.
template <class T, auto premier, auto second, bool... options>
const T& Constante()
{
  // The identities are called inside the initialiser, which the language runs once even if several
  // threads arrive together, so the order of static initialisation between source files does not
  // matter. The options are template arguments, so IdHHHH3 and PIdHHHH3 own separate objects
  // although both read IdHH3.
  static const T* c = new T(options..., premier(), second());
  return *c;
}
}  // namespace NevezQ

TenseurHHHH* NevezTenseurHHHH(int code, double val) { return NevezQ::Nouveau<NevezQ::ClassesHHHH>(code, val, "HHHH"); }
TenseurBBBB* NevezTenseurBBBB(int code, double val) { return NevezQ::Nouveau<NevezQ::ClassesBBBB>(code, val, "BBBB"); }
TenseurHHBB* NevezTenseurHHBB(int code, double val) { return NevezQ::Nouveau<NevezQ::ClassesHHBB>(code, val, "HHBB"); }
TenseurBBHH* NevezTenseurBBHH(int code, double val) { return NevezQ::Nouveau<NevezQ::ClassesBBHH>(code, val, "BBHH"); }

TenseurHBHB* NevezTenseurHBHB(int code, double val) { return NevezQ::NouveauMixte<TenseurQ1geneHBHB>(code, val, "HBHB"); }
TenseurBHBH* NevezTenseurBHBH(int code, double val) { return NevezQ::NouveauMixte<TenseurQ1geneBHBH>(code, val, "BHBH"); }
TenseurHBBH* NevezTenseurHBBH(int code, double val) { return NevezQ::NouveauMixte<TenseurQ1geneHBBH>(code, val, "HBBH"); }
TenseurBHHB* NevezTenseurBHHB(int code, double val) { return NevezQ::NouveauMixte<TenseurQ1geneBHHB>(code, val, "BHHB"); }

TenseurHHHH* NevezTenseurHHHH(const TenseurHHHH& a) { return NevezQ::Copie<NevezQ::ClassesHHHH>(a, "HHHH"); }
TenseurBBBB* NevezTenseurBBBB(const TenseurBBBB& a) { return NevezQ::Copie<NevezQ::ClassesBBBB>(a, "BBBB"); }
TenseurHHBB* NevezTenseurHHBB(const TenseurHHBB& a) { return NevezQ::Copie<NevezQ::ClassesHHBB>(a, "HHBB"); }
TenseurBBHH* NevezTenseurBBHH(const TenseurBBHH& a) { return NevezQ::Copie<NevezQ::ClassesBBHH>(a, "BBHH"); }

TenseurHBHB* NevezTenseurHBHB(const TenseurHBHB& a) { return NevezQ::CopieMixte<TenseurQ1geneHBHB>(a, "HBHB"); }
TenseurBHBH* NevezTenseurBHBH(const TenseurBHBH& a) { return NevezQ::CopieMixte<TenseurQ1geneBHBH>(a, "BHBH"); }
TenseurHBBH* NevezTenseurHBBH(const TenseurHBBH& a) { return NevezQ::CopieMixte<TenseurQ1geneHBBH>(a, "HBBH"); }
TenseurBHHB* NevezTenseurBHHB(const TenseurBHHB& a) { return NevezQ::CopieMixte<TenseurQ1geneBHHB>(a, "BHHB"); }

// The flag chooses the product. With true, component (1,1,2,2) is 1 * 1 = 1 and (1,2,1,2) is 0;
// with false, (1,1,2,2) is 0 and (1,2,1,2) is 1/2 (1 * 1 + 0 * 0) = 0.5.
const Tenseur3HHHH& IdHHHH3() { return NevezQ::Constante<Tenseur3HHHH, IdHH3, IdHH3, true>(); }
const Tenseur3HHHH& PIdHHHH3() { return NevezQ::Constante<Tenseur3HHHH, IdHH3, IdHH3, false>(); }
const Tenseur3BBBB& IdBBBB3() { return NevezQ::Constante<Tenseur3BBBB, IdBB3, IdBB3, true>(); }
const Tenseur3BBBB& PIdBBBB3() { return NevezQ::Constante<Tenseur3BBBB, IdBB3, IdBB3, false>(); }
// No flag here: the option pack is empty and the constructor receives just the two identities,
// whose order must follow the variance, HH before BB.
const Tenseur3HHBB& IdHHBB3() { return NevezQ::Constante<Tenseur3HHBB, IdHH3, IdBB3>(); }
const Tenseur3BBHH& IdBBHH3() { return NevezQ::Constante<Tenseur3BBHH, IdBB3, IdHH3>(); }

const Tenseur2HHHH& IdHHHH2() { return NevezQ::Constante<Tenseur2HHHH, IdHH2, IdHH2, true>(); }
const Tenseur2HHHH& PIdHHHH2() { return NevezQ::Constante<Tenseur2HHHH, IdHH2, IdHH2, false>(); }
const Tenseur2BBBB& IdBBBB2() { return NevezQ::Constante<Tenseur2BBBB, IdBB2, IdBB2, true>(); }
const Tenseur2BBBB& PIdBBBB2() { return NevezQ::Constante<Tenseur2BBBB, IdBB2, IdBB2, false>(); }
const Tenseur2HHBB& IdHHBB2() { return NevezQ::Constante<Tenseur2HHBB, IdHH2, IdBB2>(); }
const Tenseur2BBHH& IdBBHH2() { return NevezQ::Constante<Tenseur2BBHH, IdBB2, IdHH2>(); }

// In one dimension the two products coincide: 1 * 1 = 1 and 1/2 (1 + 1) = 1.
const Tenseur1HHHH& IdHHHH1() { return NevezQ::Constante<Tenseur1HHHH, IdHH1, IdHH1, true>(); }
const Tenseur1HHHH& PIdHHHH1() { return NevezQ::Constante<Tenseur1HHHH, IdHH1, IdHH1, false>(); }
const Tenseur1BBBB& IdBBBB1() { return NevezQ::Constante<Tenseur1BBBB, IdBB1, IdBB1, true>(); }
const Tenseur1BBBB& PIdBBBB1() { return NevezQ::Constante<Tenseur1BBBB, IdBB1, IdBB1, false>(); }
const Tenseur1HHBB& IdHHBB1() { return NevezQ::Constante<Tenseur1HHBB, IdHH1, IdBB1>(); }
const Tenseur1BBHH& IdBBHH1() { return NevezQ::Constante<Tenseur1BBHH, IdBB1, IdHH1>(); }
