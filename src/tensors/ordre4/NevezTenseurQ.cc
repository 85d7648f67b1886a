#include "tensors/ordre4/NevezTenseurQ.h"

#include <iostream>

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

namespace {
[[noreturn]] void Refus(const char* variance)
{
  std::cout << " erreur d'allocation de nouveau tenseur" << variance << " \n";
  Sortie(1);
}

int Abs(int n) { return n < 0 ? -n : n; }
}  // namespace

TenseurHHHH* NevezTenseurHHHH(int code, double val)
{
  switch (code) {
    case 11: return new Tenseur1HHHH(val);
    case 22: return new Tenseur2HHHH(val);
    case 33: return new Tenseur3HHHH(val);
    case 30: return new TenseurQ3geneHHHH(val);
    case 106: return new TenseurQ1_troisSym_HHHH(val);
    case 206: return new TenseurQ2_troisSym_HHHH(val);
    case 306: return new TenseurQ3_troisSym_HHHH(val);
    default: Refus("HHHH");
  }
}

TenseurBBBB* NevezTenseurBBBB(int code, double val)
{
  switch (code) {
    case 11: return new Tenseur1BBBB(val);
    case 22: return new Tenseur2BBBB(val);
    case 33: return new Tenseur3BBBB(val);
    case 30: return new TenseurQ3geneBBBB(val);
    case 106: return new TenseurQ1_troisSym_BBBB(val);
    case 206: return new TenseurQ2_troisSym_BBBB(val);
    case 306: return new TenseurQ3_troisSym_BBBB(val);
    default: Refus("BBBB");
  }
}

TenseurHHBB* NevezTenseurHHBB(int code, double val)
{
  switch (code) {
    case 11: return new Tenseur1HHBB(val);
    case 22: return new Tenseur2HHBB(val);
    case 33: return new Tenseur3HHBB(val);
    case 30: return new TenseurQ3geneHHBB(val);
    default: Refus("HHBB");
  }
}

TenseurBBHH* NevezTenseurBBHH(int code, double val)
{
  switch (code) {
    case 11: return new Tenseur1BBHH(val);
    case 22: return new Tenseur2BBHH(val);
    case 33: return new Tenseur3BBHH(val);
    case 30: return new TenseurQ3geneBBHH(val);
    default: Refus("BBHH");
  }
}

// The mixed variances have only their 1D general classes, of code 10, asked for by 106.
TenseurHBHB* NevezTenseurHBHB(int code, double val)
{
  if (code != 106) Refus("HBHB");
  return new TenseurQ1geneHBHB(val);
}

TenseurBHBH* NevezTenseurBHBH(int code, double val)
{
  if (code != 106) Refus("BHBH");
  return new TenseurQ1geneBHBH(val);
}

TenseurHBBH* NevezTenseurHBBH(int code, double val)
{
  if (code != 106) Refus("HBBH");
  return new TenseurQ1geneHBBH(val);
}

TenseurBHHB* NevezTenseurBHHB(int code, double val)
{
  if (code != 106) Refus("BHHB");
  return new TenseurQ1geneBHHB(val);
}

TenseurHHHH* NevezTenseurHHHH(const TenseurHHHH& a)
{
  switch (Abs(a.Dimension())) {
    case 11: return new Tenseur1HHHH(static_cast<const Tenseur1HHHH&>(a));
    case 22: return new Tenseur2HHHH(static_cast<const Tenseur2HHHH&>(a));
    case 33: return new Tenseur3HHHH(static_cast<const Tenseur3HHHH&>(a));
    case 30: return new TenseurQ3geneHHHH(a);
    case 106: return new TenseurQ1_troisSym_HHHH(static_cast<const TenseurQ1_troisSym_HHHH&>(a));
    case 206: return new TenseurQ2_troisSym_HHHH(static_cast<const TenseurQ2_troisSym_HHHH&>(a));
    case 306: return new TenseurQ3_troisSym_HHHH(static_cast<const TenseurQ3_troisSym_HHHH&>(a));
    default: Refus("HHHH");
  }
}

TenseurBBBB* NevezTenseurBBBB(const TenseurBBBB& a)
{
  switch (Abs(a.Dimension())) {
    case 11: return new Tenseur1BBBB(static_cast<const Tenseur1BBBB&>(a));
    case 22: return new Tenseur2BBBB(static_cast<const Tenseur2BBBB&>(a));
    case 33: return new Tenseur3BBBB(static_cast<const Tenseur3BBBB&>(a));
    case 30: return new TenseurQ3geneBBBB(a);
    case 106: return new TenseurQ1_troisSym_BBBB(static_cast<const TenseurQ1_troisSym_BBBB&>(a));
    case 206: return new TenseurQ2_troisSym_BBBB(static_cast<const TenseurQ2_troisSym_BBBB&>(a));
    case 306: return new TenseurQ3_troisSym_BBBB(static_cast<const TenseurQ3_troisSym_BBBB&>(a));
    default: Refus("BBBB");
  }
}

TenseurHHBB* NevezTenseurHHBB(const TenseurHHBB& a)
{
  switch (Abs(a.Dimension())) {
    case 11: return new Tenseur1HHBB(static_cast<const Tenseur1HHBB&>(a));
    case 22: return new Tenseur2HHBB(static_cast<const Tenseur2HHBB&>(a));
    case 33: return new Tenseur3HHBB(static_cast<const Tenseur3HHBB&>(a));
    case 30: return new TenseurQ3geneHHBB(a);
    default: Refus("HHBB");
  }
}

TenseurBBHH* NevezTenseurBBHH(const TenseurBBHH& a)
{
  switch (Abs(a.Dimension())) {
    case 11: return new Tenseur1BBHH(static_cast<const Tenseur1BBHH&>(a));
    case 22: return new Tenseur2BBHH(static_cast<const Tenseur2BBHH&>(a));
    case 33: return new Tenseur3BBHH(static_cast<const Tenseur3BBHH&>(a));
    case 30: return new TenseurQ3geneBBHH(a);
    default: Refus("BBHH");
  }
}

TenseurHBHB* NevezTenseurHBHB(const TenseurHBHB& a)
{
  if (a.Dimension() != 10) Refus("HBHB");
  return new TenseurQ1geneHBHB(static_cast<const TenseurQ1geneHBHB&>(a));
}

TenseurBHBH* NevezTenseurBHBH(const TenseurBHBH& a)
{
  if (a.Dimension() != 10) Refus("BHBH");
  return new TenseurQ1geneBHBH(static_cast<const TenseurQ1geneBHBH&>(a));
}

TenseurHBBH* NevezTenseurHBBH(const TenseurHBBH& a)
{
  if (a.Dimension() != 10) Refus("HBBH");
  return new TenseurQ1geneHBBH(static_cast<const TenseurQ1geneHBBH&>(a));
}

TenseurBHHB* NevezTenseurBHHB(const TenseurBHHB& a)
{
  if (a.Dimension() != 10) Refus("BHHB");
  return new TenseurQ1geneBHHB(static_cast<const TenseurQ1geneBHHB&>(a));
}

// Built once, after the second-order identities they read; never destroyed.
const Tenseur3HHHH& IdHHHH3()
{
  static const Tenseur3HHHH* c = new Tenseur3HHHH(true, IdHH3(), IdHH3());
  return *c;
}

const Tenseur3HHHH& PIdHHHH3()
{
  static const Tenseur3HHHH* c = new Tenseur3HHHH(false, IdHH3(), IdHH3());
  return *c;
}

const Tenseur3BBBB& IdBBBB3()
{
  static const Tenseur3BBBB* c = new Tenseur3BBBB(true, IdBB3(), IdBB3());
  return *c;
}

const Tenseur3BBBB& PIdBBBB3()
{
  static const Tenseur3BBBB* c = new Tenseur3BBBB(false, IdBB3(), IdBB3());
  return *c;
}

const Tenseur3HHBB& IdHHBB3()
{
  static const Tenseur3HHBB* c = new Tenseur3HHBB(IdHH3(), IdBB3());
  return *c;
}

const Tenseur3BBHH& IdBBHH3()
{
  static const Tenseur3BBHH* c = new Tenseur3BBHH(IdBB3(), IdHH3());
  return *c;
}

const Tenseur2HHHH& IdHHHH2()
{
  static const Tenseur2HHHH* c = new Tenseur2HHHH(true, IdHH2(), IdHH2());
  return *c;
}

const Tenseur2HHHH& PIdHHHH2()
{
  static const Tenseur2HHHH* c = new Tenseur2HHHH(false, IdHH2(), IdHH2());
  return *c;
}

const Tenseur2BBBB& IdBBBB2()
{
  static const Tenseur2BBBB* c = new Tenseur2BBBB(true, IdBB2(), IdBB2());
  return *c;
}

const Tenseur2BBBB& PIdBBBB2()
{
  static const Tenseur2BBBB* c = new Tenseur2BBBB(false, IdBB2(), IdBB2());
  return *c;
}

const Tenseur2HHBB& IdHHBB2()
{
  static const Tenseur2HHBB* c = new Tenseur2HHBB(IdHH2(), IdBB2());
  return *c;
}

const Tenseur2BBHH& IdBBHH2()
{
  static const Tenseur2BBHH* c = new Tenseur2BBHH(IdBB2(), IdHH2());
  return *c;
}

const Tenseur1HHHH& IdHHHH1()
{
  static const Tenseur1HHHH* c = new Tenseur1HHHH(true, IdHH1(), IdHH1());
  return *c;
}

const Tenseur1HHHH& PIdHHHH1()
{
  static const Tenseur1HHHH* c = new Tenseur1HHHH(false, IdHH1(), IdHH1());
  return *c;
}

const Tenseur1BBBB& IdBBBB1()
{
  static const Tenseur1BBBB* c = new Tenseur1BBBB(true, IdBB1(), IdBB1());
  return *c;
}

const Tenseur1BBBB& PIdBBBB1()
{
  static const Tenseur1BBBB* c = new Tenseur1BBBB(false, IdBB1(), IdBB1());
  return *c;
}

const Tenseur1HHBB& IdHHBB1()
{
  static const Tenseur1HHBB* c = new Tenseur1HHBB(IdHH1(), IdBB1());
  return *c;
}

const Tenseur1BBHH& IdBBHH1()
{
  static const Tenseur1BBHH* c = new Tenseur1BBHH(IdBB1(), IdHH1());
  return *c;
}
