#ifndef NEVEZTENSEURQ_H
#define NEVEZTENSEURQ_H

// Factories of fourth-order tensors by type code or by copy, and the constant
// fourth-order identities.
//
// A factory returns a new tensor owned by the caller, who deletes it through its abstract
// class; it is not a temporary and LibereTenseurQ() never frees it. A code the factory
// does not build prints " erreur d'allocation de nouveau tenseur<variance> \n" and stops
// the run, allocating nothing. Built so far: codes 11, 22, 33 (minor symmetries) and 30
// (general) of HHHH, BBBB, HHBB and BBHH; 106, 206, 306 (full symmetries) of HHHH and
// BBBB; 106 of the mixed variances, which builds their 1D general class (code 10, the
// code their copies take).
//
// The constants are built on first use (after the second-order constants they are made
// from), never destroyed and never modified; their references are valid for the whole
// process.

#include "tensors/ordre4/TenseurQ.h"

class Tenseur3HHHH; class Tenseur3BBBB; class Tenseur3HHBB; class Tenseur3BBHH;
class Tenseur2HHHH; class Tenseur2BBBB; class Tenseur2HHBB; class Tenseur2BBHH;
class Tenseur1HHHH; class Tenseur1BBBB; class Tenseur1HHBB; class Tenseur1BBHH;

// Every stored component val.
TenseurHHHH* NevezTenseurHHHH(int code, double val = 0.);
TenseurBBBB* NevezTenseurBBBB(int code, double val = 0.);
TenseurHHBB* NevezTenseurHHBB(int code, double val = 0.);
TenseurBBHH* NevezTenseurBBHH(int code, double val = 0.);
TenseurHBHB* NevezTenseurHBHB(int code, double val = 0.);
TenseurBHBH* NevezTenseurBHBH(int code, double val = 0.);
TenseurHBBH* NevezTenseurHBBH(int code, double val = 0.);
TenseurBHHB* NevezTenseurBHHB(int code, double val = 0.);
// Copy of a, of the class its type code names.
TenseurHHHH* NevezTenseurHHHH(const TenseurHHHH& a);
TenseurBBBB* NevezTenseurBBBB(const TenseurBBBB& a);
TenseurHHBB* NevezTenseurHHBB(const TenseurHHBB& a);
TenseurBBHH* NevezTenseurBBHH(const TenseurBBHH& a);
TenseurHBHB* NevezTenseurHBHB(const TenseurHBHB& a);
TenseurBHBH* NevezTenseurBHBH(const TenseurBHBH& a);
TenseurHBBH* NevezTenseurHBBH(const TenseurHBBH& a);
TenseurBHHB* NevezTenseurBHHB(const TenseurBHHB& a);

// delta^ij delta^kl, and 1/2 (delta^ik delta^jl + delta^il delta^jk); the same lowered.
const Tenseur3HHHH& IdHHHH3();
const Tenseur3HHHH& PIdHHHH3();
const Tenseur3BBBB& IdBBBB3();
const Tenseur3BBBB& PIdBBBB3();
// IdHH3 (x) IdBB3 and IdBB3 (x) IdHH3.
const Tenseur3HHBB& IdHHBB3();
const Tenseur3BBHH& IdBBHH3();
// The same in dimension 2, from IdHH2 and IdBB2.
const Tenseur2HHHH& IdHHHH2();
const Tenseur2HHHH& PIdHHHH2();
const Tenseur2BBBB& IdBBBB2();
const Tenseur2BBBB& PIdBBBB2();
const Tenseur2HHBB& IdHHBB2();
const Tenseur2BBHH& IdBBHH2();
// The same in dimension 1, from IdHH1 and IdBB1: all hold 1.
const Tenseur1HHHH& IdHHHH1();
const Tenseur1HHHH& PIdHHHH1();
const Tenseur1BBBB& IdBBBB1();
const Tenseur1BBBB& PIdBBBB1();
const Tenseur1HHBB& IdHHBB1();
const Tenseur1BBHH& IdBBHH1();

#endif
