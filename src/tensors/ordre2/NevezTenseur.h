#ifndef NEVEZTENSEUR_H
#define NEVEZTENSEUR_H

// Factories of second-order tensors by dimension code, and the constant identity and
// zero tensors of every dimension.
//
// A factory returns a new tensor owned by the caller, who deletes it through its
// abstract class; it is not a temporary and LibereTenseur() never frees it. The
// constants are built on first use (after the pools they take their blocks from),
// never destroyed and never modified; their references are valid for the whole process.

#include "tensors/ordre2/Tenseur.h"

class CoordonneeB;
class CoordonneeH;
class Tenseur1HH; class Tenseur1BB; class Tenseur1BH; class Tenseur1HB;
class Tenseur2HH; class Tenseur2BB; class Tenseur2BH; class Tenseur2HB;
class Tenseur3HH; class Tenseur3BB; class Tenseur3BH; class Tenseur3HB;

// Codes 1 (and -1), 2, 3, -2, -3; every stored component val. Another code stops the run.
TenseurHH* NevezTenseurHH(int code, double val = 0.);
TenseurBB* NevezTenseurBB(int code, double val = 0.);
// Codes 1, 2, 3 only.
TenseurBH* NevezTenseurBH(int code, double val = 0.);
TenseurHB* NevezTenseurHB(int code, double val = 0.);
// Copy of a, of a's own class, with a block of its own.
TenseurHH* NevezTenseurHH(const TenseurHH& a);
TenseurBB* NevezTenseurBB(const TenseurBB& a);
TenseurBH* NevezTenseurBH(const TenseurBH& a);
TenseurHB* NevezTenseurHB(const TenseurHB& a);

// Tensor product a (x) b, a temporary chosen by a's dimension (1, 2 or 3); another
// dimension stops the run.
TenseurHH& Produit_tensorielHH(const CoordonneeH& a, const CoordonneeH& b);
TenseurBB& Produit_tensorielBB(const CoordonneeB& a, const CoordonneeB& b);
TenseurHB& Produit_tensorielHB(const CoordonneeH& a, const CoordonneeB& b);
TenseurBH& Produit_tensorielBH(const CoordonneeB& a, const CoordonneeH& b);

// Identities and zeros.
const Tenseur1HH& IdHH1();
const Tenseur1BB& IdBB1();
const Tenseur1BH& IdBH1();
const Tenseur1HB& IdHB1();
const Tenseur1HH& ZeroHH1();
const Tenseur1BB& ZeroBB1();
const Tenseur1BH& ZeroBH1();
const Tenseur1HB& ZeroHB1();
const Tenseur2HH& IdHH2();
const Tenseur2BB& IdBB2();
const Tenseur2BH& IdBH2();
const Tenseur2HB& IdHB2();
const Tenseur2HH& ZeroHH2();
const Tenseur2BB& ZeroBB2();
const Tenseur2BH& ZeroBH2();
const Tenseur2HB& ZeroHB2();
const Tenseur3HH& IdHH3();
const Tenseur3BB& IdBB3();
const Tenseur3BH& IdBH3();
const Tenseur3HB& IdHB3();
const Tenseur3HH& ZeroHH3();
const Tenseur3BB& ZeroBB3();
const Tenseur3BH& ZeroBH3();
const Tenseur3HB& ZeroHB3();

// The mixed identity of dimension n (1 to 3): *Id_dim_HB(n). The entries point at
// IdHB1, IdHB2, IdHB3 from the first use on; an n outside 1..3 stops the run.
const TenseurHB* Id_dim_HB(int n);
// Called once the dimension of the problem is known: refuses a dim other than 1, 2, 3.
void ConstantesTenseur(int dim);

#endif
