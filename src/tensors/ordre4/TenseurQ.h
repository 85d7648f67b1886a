#ifndef TENSEURQ_H
#define TENSEURQ_H

// The eight abstract fourth-order tensors, their chains of temporaries and their release.
//
// The four letters give the position of the four indices (H upper, B lower). Each class
// holds a type code (Dimension()) and a pointer to its stored components; the concrete
// classes take the components as one block of a pool of Reels.h and give it back when
// destroyed. Operators that return a tensor return a temporary: a heap object registered
// in the chain of its own variance. A reference to a temporary is valid until the next
// LibereTenseurQ() or the next =, += or -= of a concrete tensor of that variance.
//
// Type codes: 11, 22, 33 minor symmetries (1D to 3D); 106, 206, 306 minor and major
// symmetries; 10, 20, 30 general.

#include <iosfwd>
#include <string>

#include "tensors/ordre2/ObjetRecycle.h"

#include "tensors/ordre2/Tenseur.h"

class TenseurHHHH; class TenseurBBBB; class TenseurHHBB; class TenseurBBHH;
class TenseurHBHB; class TenseurBHBH; class TenseurHBBH; class TenseurBHHB;

// Fourth-order tensor of variance HHHH.
class TenseurHHHH : public ObjetRecycle
{
 public:
  TenseurHHHH() : dimension(0), t(nullptr) {}
  virtual ~TenseurHHHH() {}

  // Every stored component set to val.
  virtual void Inita(double val) = 0;
  // Temporary: this + B.
  virtual TenseurHHHH& operator+(const TenseurHHHH& B) const = 0;
  // Adds B, then frees the HHHH temporaries.
  virtual void operator+=(const TenseurHHHH& B) = 0;
  // Temporary: -this.
  virtual TenseurHHHH& operator-() const = 0;
  // Temporary: this - B.
  virtual TenseurHHHH& operator-(const TenseurHHHH& B) const = 0;
  // Subtracts B, then frees the HHHH temporaries.
  virtual void operator-=(const TenseurHHHH& B) = 0;
  // Copies B, then frees the HHHH temporaries (B included when it is one).
  virtual TenseurHHHH& operator=(const TenseurHHHH& B) = 0;
  // Temporary: this times r.
  virtual TenseurHHHH& operator*(const double& r) const = 0;
  // this *= r.
  virtual void operator*=(const double& r) = 0;
  // Temporary: this / r; |r| below ConstMath::trespetit stops the run.
  virtual TenseurHHHH& operator/(const double& r) const = 0;
  // this /= r, same check.
  virtual void operator/=(const double& r) = 0;
  // Second-order temporary HH: contraction of the last two indices with b.
  virtual TenseurHH& operator&&(const TenseurBB& b) const = 0;
  // Temporary HHHH: R(k,l,i,j) = A(i,j,k,l).
  virtual TenseurHHHH& Transpose1et2avec3et4() const = 0;
  // Copies B across dimensions or families; plusZero zeroes what B does not define.
  virtual void Affectation_trans_dimension(const TenseurHHHH& B, bool plusZero) = 0;
  // 1 when every stored component equals B's exactly, else 0.
  virtual int operator==(const TenseurHHHH& B) const = 0;
  // Component (i,j,k,l) set to val.
  virtual void Change(int i, int j, int k, int l, const double& val) = 0;
  // val added to component (i,j,k,l).
  virtual void ChangePlus(int i, int j, int k, int l, const double& val) = 0;
  // Value of component (i,j,k,l).
  virtual double operator()(int i, int j, int k, int l) const = 0;
  // Largest absolute stored component.
  virtual double MaxiComposante() const = 0;
  // Reads the text form (class name, then the stored components).
  virtual std::istream& Lecture(std::istream& entree) = 0;
  // Writes the text form at ParaGlob::NbdigdoCA() digits.
  virtual std::ostream& Ecriture(std::ostream& sort) const = 0;
  // Second-order temporary HH: R(k,l) = sum over i, j of b(i,j) A(i,j,k,l).
  virtual TenseurHH& Prod_gauche(const TenseurBB& b) const = 0;

  // Into-result form of && for the hot paths: res = this && b, without any temporary,
  // allocation or freeing of temporaries. For the 3D codes 33 and 30, b and res of
  // dimension 3 or -3 (else Message). Other codes go through the operator
  // form, whose temporary stays registered until the next release.
  void Contracte(TenseurHH& res, const TenseurBB& b) const
  {
    // codes 33 and 30 with symmetric b and res: inline, summed as the general path does
    if (b.Dimension() == 3 && res.Dimension() == 3) {
      const double* e = b.t;
      if (dimension == 33) {
        // over the 6x6 storage, each off-diagonal pair of b counted twice
        const double paire[6] = {e[0], e[1], e[2], e[3] + e[3], e[4] + e[4], e[5] + e[5]};
        for (int I = 0; I < 6; ++I) {
          double s = 0.;
          for (int J = 0; J < 6; ++J) s += t[6 * I + J] * paire[J];
          res.t[I] = s;
        }
        return;
      }
      if (dimension == 30) {
        // over the nine (k,l) for the pairs 11, 22, 33, 21, 32, 31, at 9 (3 i + j)
        const double m[9] = {e[0], e[3], e[5], e[3], e[1], e[4], e[5], e[4], e[2]};
        static constexpr int ij[6] = {0, 4, 8, 3, 7, 6};
        for (int I = 0; I < 6; ++I) {
          const double* T = t + 9 * ij[I];
          double s = 0.;
          for (int kl = 0; kl < 9; ++kl) s += T[kl] * m[kl];
          res.t[I] = s;
        }
        return;
      }
    }
    Contracte_general(res, b);
  }
  // Into-result tensor product res(i,j,k,l) = a(i,j) b(k,l) for res of code 33 or 30,
  // a and b of dimension 3 or -3 (else Message); what the Prod_tensoriel of res's class
  // returns, without temporary or allocation.
  static void Prod_tensoriel(TenseurHHHH& res, const TenseurHH& a, const TenseurHH& b)
  {
    if (res.dimension == 33 && a.Dimension() == 3 && b.Dimension() == 3) {
      double u[6], v[6];  // in registers: the stores into res cannot change them
      for (int I = 0; I < 6; ++I) {
        u[I] = a.t[I];
        v[I] = b.t[I];
      }
      for (int I = 0; I < 6; ++I)
        for (int J = 0; J < 6; ++J) res.t[6 * I + J] = u[I] * v[J];
      return;
    }
    Prod_tensoriel_general(res, a, b);
  }

  // Type code.
  int Dimension() const { return dimension; }
  // Error report: prints the header, n and texte, then stops the run (Sortie(1)).
  [[noreturn]] void Message(int n, std::string texte) const;

 protected:
  int dimension;  // type code, set by the concrete constructor

 public:
  // First stored component (storage order of the concrete class); any class may read
  // it by position after testing Dimension(). Points into the tensor's pool block.
  double* t;

 private:
  // General paths of Contracte and Prod_tensoriel (every code, with the checks).
  void Contracte_general(TenseurHH& res, const TenseurBB& b) const;
  static void Prod_tensoriel_general(TenseurHHHH& res, const TenseurHH& a, const TenseurHH& b);
};

// One registered HHHH temporary; owns its tensor.
class PtTenseurHHHH : public ObjetRecycle
{
 public:
  PtTenseurHHHH(PtTenseurHHHH* prec, const TenseurHHHH* tens) : precedent(prec), tenseur(tens) {}
  ~PtTenseurHHHH() { delete tenseur; }
  PtTenseurHHHH(const PtTenseurHHHH&) = delete;
  PtTenseurHHHH& operator=(const PtTenseurHHHH&) = delete;

  PtTenseurHHHH* precedent;    // node registered just before, null for the oldest; not owned
  const TenseurHHHH* tenseur;  // the temporary; owned
};

// The chain of HHHH temporaries (process-wide, one thread).
class LesMaillonsHHHH
{
 public:
  // Registers t (allocated with new); the chain now owns it.
  static void NouveauMaillon(const TenseurHHHH* t);
  // Deletes every registered HHHH temporary; does nothing on an empty chain.
  static void Libere();
  // Number of registered temporaries.
  static int NbMaillon() { return nbmailHHHH; }

  static PtTenseurHHHH* maille;  // most recent node, null when empty; owned
  static int nbmailHHHH;         // number of registrations since the last release
};

// Fourth-order tensor of variance BBBB.
class TenseurBBBB : public ObjetRecycle
{
 public:
  TenseurBBBB() : dimension(0), t(nullptr) {}
  virtual ~TenseurBBBB() {}

  // Every stored component set to val.
  virtual void Inita(double val) = 0;
  // Temporary: this + B.
  virtual TenseurBBBB& operator+(const TenseurBBBB& B) const = 0;
  // Adds B, then frees the BBBB temporaries.
  virtual void operator+=(const TenseurBBBB& B) = 0;
  // Temporary: -this.
  virtual TenseurBBBB& operator-() const = 0;
  // Temporary: this - B.
  virtual TenseurBBBB& operator-(const TenseurBBBB& B) const = 0;
  // Subtracts B, then frees the BBBB temporaries.
  virtual void operator-=(const TenseurBBBB& B) = 0;
  // Copies B, then frees the BBBB temporaries (B included when it is one).
  virtual TenseurBBBB& operator=(const TenseurBBBB& B) = 0;
  // Temporary: this times r.
  virtual TenseurBBBB& operator*(const double& r) const = 0;
  // this *= r.
  virtual void operator*=(const double& r) = 0;
  // Temporary: this / r; |r| below ConstMath::trespetit stops the run.
  virtual TenseurBBBB& operator/(const double& r) const = 0;
  // this /= r, same check.
  virtual void operator/=(const double& r) = 0;
  // Second-order temporary BB: contraction of the last two indices with b.
  virtual TenseurBB& operator&&(const TenseurHH& b) const = 0;
  // Temporary BBBB: R(k,l,i,j) = A(i,j,k,l).
  virtual TenseurBBBB& Transpose1et2avec3et4() const = 0;
  // Copies B across dimensions or families; plusZero zeroes what B does not define.
  virtual void Affectation_trans_dimension(const TenseurBBBB& B, bool plusZero) = 0;
  // 1 when every stored component equals B's exactly, else 0.
  virtual int operator==(const TenseurBBBB& B) const = 0;
  // Component (i,j,k,l) set to val.
  virtual void Change(int i, int j, int k, int l, const double& val) = 0;
  // val added to component (i,j,k,l).
  virtual void ChangePlus(int i, int j, int k, int l, const double& val) = 0;
  // Value of component (i,j,k,l).
  virtual double operator()(int i, int j, int k, int l) const = 0;
  // Largest absolute stored component.
  virtual double MaxiComposante() const = 0;
  // Reads the text form (class name, then the stored components).
  virtual std::istream& Lecture(std::istream& entree) = 0;
  // Writes the text form at ParaGlob::NbdigdoCA() digits.
  virtual std::ostream& Ecriture(std::ostream& sort) const = 0;
  // Second-order temporary BB: R(k,l) = sum over i, j of b(i,j) A(i,j,k,l).
  virtual TenseurBB& Prod_gauche(const TenseurHH& b) const = 0;

  // Into-result form of && for the hot paths: res = this && b, without any temporary,
  // allocation or freeing of temporaries. For the 3D codes 33 and 30, b and res of
  // dimension 3 or -3 (else Message). Other codes go through the operator
  // form, whose temporary stays registered until the next release.
  void Contracte(TenseurBB& res, const TenseurHH& b) const
  {
    // codes 33 and 30 with symmetric b and res: inline, summed as the general path does
    if (b.Dimension() == 3 && res.Dimension() == 3) {
      const double* e = b.t;
      if (dimension == 33) {
        // over the 6x6 storage, each off-diagonal pair of b counted twice
        const double paire[6] = {e[0], e[1], e[2], e[3] + e[3], e[4] + e[4], e[5] + e[5]};
        for (int I = 0; I < 6; ++I) {
          double s = 0.;
          for (int J = 0; J < 6; ++J) s += t[6 * I + J] * paire[J];
          res.t[I] = s;
        }
        return;
      }
      if (dimension == 30) {
        // over the nine (k,l) for the pairs 11, 22, 33, 21, 32, 31, at 9 (3 i + j)
        const double m[9] = {e[0], e[3], e[5], e[3], e[1], e[4], e[5], e[4], e[2]};
        static constexpr int ij[6] = {0, 4, 8, 3, 7, 6};
        for (int I = 0; I < 6; ++I) {
          const double* T = t + 9 * ij[I];
          double s = 0.;
          for (int kl = 0; kl < 9; ++kl) s += T[kl] * m[kl];
          res.t[I] = s;
        }
        return;
      }
    }
    Contracte_general(res, b);
  }
  // Into-result tensor product res(i,j,k,l) = a(i,j) b(k,l) for res of code 33 or 30,
  // a and b of dimension 3 or -3 (else Message); what the Prod_tensoriel of res's class
  // returns, without temporary or allocation.
  static void Prod_tensoriel(TenseurBBBB& res, const TenseurBB& a, const TenseurBB& b)
  {
    if (res.dimension == 33 && a.Dimension() == 3 && b.Dimension() == 3) {
      double u[6], v[6];  // in registers: the stores into res cannot change them
      for (int I = 0; I < 6; ++I) {
        u[I] = a.t[I];
        v[I] = b.t[I];
      }
      for (int I = 0; I < 6; ++I)
        for (int J = 0; J < 6; ++J) res.t[6 * I + J] = u[I] * v[J];
      return;
    }
    Prod_tensoriel_general(res, a, b);
  }

  // Type code.
  int Dimension() const { return dimension; }
  // Error report: prints the header, n and texte, then stops the run (Sortie(1)).
  [[noreturn]] void Message(int n, std::string texte) const;

 protected:
  int dimension;  // type code, set by the concrete constructor

 public:
  // First stored component (storage order of the concrete class); any class may read
  // it by position after testing Dimension(). Points into the tensor's pool block.
  double* t;

 private:
  // General paths of Contracte and Prod_tensoriel (every code, with the checks).
  void Contracte_general(TenseurBB& res, const TenseurHH& b) const;
  static void Prod_tensoriel_general(TenseurBBBB& res, const TenseurBB& a, const TenseurBB& b);
};

// One registered BBBB temporary; owns its tensor.
class PtTenseurBBBB : public ObjetRecycle
{
 public:
  PtTenseurBBBB(PtTenseurBBBB* prec, const TenseurBBBB* tens) : precedent(prec), tenseur(tens) {}
  ~PtTenseurBBBB() { delete tenseur; }
  PtTenseurBBBB(const PtTenseurBBBB&) = delete;
  PtTenseurBBBB& operator=(const PtTenseurBBBB&) = delete;

  PtTenseurBBBB* precedent;    // node registered just before, null for the oldest; not owned
  const TenseurBBBB* tenseur;  // the temporary; owned
};

// The chain of BBBB temporaries (process-wide, one thread).
class LesMaillonsBBBB
{
 public:
  // Registers t (allocated with new); the chain now owns it.
  static void NouveauMaillon(const TenseurBBBB* t);
  // Deletes every registered BBBB temporary; does nothing on an empty chain.
  static void Libere();
  // Number of registered temporaries.
  static int NbMaillon() { return nbmailBBBB; }

  static PtTenseurBBBB* maille;  // most recent node, null when empty; owned
  static int nbmailBBBB;         // number of registrations since the last release
};

// Fourth-order tensor of variance HHBB.
class TenseurHHBB : public ObjetRecycle
{
 public:
  TenseurHHBB() : dimension(0), t(nullptr) {}
  virtual ~TenseurHHBB() {}

  // Every stored component set to val.
  virtual void Inita(double val) = 0;
  // Temporary: this + B.
  virtual TenseurHHBB& operator+(const TenseurHHBB& B) const = 0;
  // Adds B, then frees the HHBB temporaries.
  virtual void operator+=(const TenseurHHBB& B) = 0;
  // Temporary: -this.
  virtual TenseurHHBB& operator-() const = 0;
  // Temporary: this - B.
  virtual TenseurHHBB& operator-(const TenseurHHBB& B) const = 0;
  // Subtracts B, then frees the HHBB temporaries.
  virtual void operator-=(const TenseurHHBB& B) = 0;
  // Copies B, then frees the HHBB temporaries (B included when it is one).
  virtual TenseurHHBB& operator=(const TenseurHHBB& B) = 0;
  // Temporary: this times r.
  virtual TenseurHHBB& operator*(const double& r) const = 0;
  // this *= r.
  virtual void operator*=(const double& r) = 0;
  // Temporary: this / r; |r| below ConstMath::trespetit stops the run.
  virtual TenseurHHBB& operator/(const double& r) const = 0;
  // this /= r, same check.
  virtual void operator/=(const double& r) = 0;
  // Second-order temporary HH: contraction of the last two indices with b.
  virtual TenseurHH& operator&&(const TenseurHH& b) const = 0;
  // Temporary BBHH: R(k,l,i,j) = A(i,j,k,l).
  virtual TenseurBBHH& Transpose1et2avec3et4() const = 0;
  // Copies B across dimensions or families; plusZero zeroes what B does not define.
  virtual void Affectation_trans_dimension(const TenseurHHBB& B, bool plusZero) = 0;
  // 1 when every stored component equals B's exactly, else 0.
  virtual int operator==(const TenseurHHBB& B) const = 0;
  // Component (i,j,k,l) set to val.
  virtual void Change(int i, int j, int k, int l, const double& val) = 0;
  // val added to component (i,j,k,l).
  virtual void ChangePlus(int i, int j, int k, int l, const double& val) = 0;
  // Value of component (i,j,k,l).
  virtual double operator()(int i, int j, int k, int l) const = 0;
  // Largest absolute stored component.
  virtual double MaxiComposante() const = 0;
  // Reads the text form (class name, then the stored components).
  virtual std::istream& Lecture(std::istream& entree) = 0;
  // Writes the text form at ParaGlob::NbdigdoCA() digits.
  virtual std::ostream& Ecriture(std::ostream& sort) const = 0;
  // Second-order temporary BB: R(k,l) = sum over i, j of b(i,j) A(i,j,k,l).
  virtual TenseurBB& Prod_gauche(const TenseurBB& b) const = 0;

  // Type code.
  int Dimension() const { return dimension; }
  // Error report: prints the header, n and texte, then stops the run (Sortie(1)).
  [[noreturn]] void Message(int n, std::string texte) const;

 protected:
  int dimension;  // type code, set by the concrete constructor

 public:
  // First stored component (storage order of the concrete class); any class may read
  // it by position after testing Dimension(). Points into the tensor's pool block.
  double* t;
};

// One registered HHBB temporary; owns its tensor.
class PtTenseurHHBB : public ObjetRecycle
{
 public:
  PtTenseurHHBB(PtTenseurHHBB* prec, const TenseurHHBB* tens) : precedent(prec), tenseur(tens) {}
  ~PtTenseurHHBB() { delete tenseur; }
  PtTenseurHHBB(const PtTenseurHHBB&) = delete;
  PtTenseurHHBB& operator=(const PtTenseurHHBB&) = delete;

  PtTenseurHHBB* precedent;    // node registered just before, null for the oldest; not owned
  const TenseurHHBB* tenseur;  // the temporary; owned
};

// The chain of HHBB temporaries (process-wide, one thread).
class LesMaillonsHHBB
{
 public:
  // Registers t (allocated with new); the chain now owns it.
  static void NouveauMaillon(const TenseurHHBB* t);
  // Deletes every registered HHBB temporary; does nothing on an empty chain.
  static void Libere();
  // Number of registered temporaries.
  static int NbMaillon() { return nbmailHHBB; }

  static PtTenseurHHBB* maille;  // most recent node, null when empty; owned
  static int nbmailHHBB;         // number of registrations since the last release
};

// Fourth-order tensor of variance BBHH.
class TenseurBBHH : public ObjetRecycle
{
 public:
  TenseurBBHH() : dimension(0), t(nullptr) {}
  virtual ~TenseurBBHH() {}

  // Every stored component set to val.
  virtual void Inita(double val) = 0;
  // Temporary: this + B.
  virtual TenseurBBHH& operator+(const TenseurBBHH& B) const = 0;
  // Adds B, then frees the BBHH temporaries.
  virtual void operator+=(const TenseurBBHH& B) = 0;
  // Temporary: -this.
  virtual TenseurBBHH& operator-() const = 0;
  // Temporary: this - B.
  virtual TenseurBBHH& operator-(const TenseurBBHH& B) const = 0;
  // Subtracts B, then frees the BBHH temporaries.
  virtual void operator-=(const TenseurBBHH& B) = 0;
  // Copies B, then frees the BBHH temporaries (B included when it is one).
  virtual TenseurBBHH& operator=(const TenseurBBHH& B) = 0;
  // Temporary: this times r.
  virtual TenseurBBHH& operator*(const double& r) const = 0;
  // this *= r.
  virtual void operator*=(const double& r) = 0;
  // Temporary: this / r; |r| below ConstMath::trespetit stops the run.
  virtual TenseurBBHH& operator/(const double& r) const = 0;
  // this /= r, same check.
  virtual void operator/=(const double& r) = 0;
  // Second-order temporary BB: contraction of the last two indices with b.
  virtual TenseurBB& operator&&(const TenseurBB& b) const = 0;
  // Temporary HHBB: R(k,l,i,j) = A(i,j,k,l).
  virtual TenseurHHBB& Transpose1et2avec3et4() const = 0;
  // Copies B across dimensions or families; plusZero zeroes what B does not define.
  virtual void Affectation_trans_dimension(const TenseurBBHH& B, bool plusZero) = 0;
  // 1 when every stored component equals B's exactly, else 0.
  virtual int operator==(const TenseurBBHH& B) const = 0;
  // Component (i,j,k,l) set to val.
  virtual void Change(int i, int j, int k, int l, const double& val) = 0;
  // val added to component (i,j,k,l).
  virtual void ChangePlus(int i, int j, int k, int l, const double& val) = 0;
  // Value of component (i,j,k,l).
  virtual double operator()(int i, int j, int k, int l) const = 0;
  // Largest absolute stored component.
  virtual double MaxiComposante() const = 0;
  // Reads the text form (class name, then the stored components).
  virtual std::istream& Lecture(std::istream& entree) = 0;
  // Writes the text form at ParaGlob::NbdigdoCA() digits.
  virtual std::ostream& Ecriture(std::ostream& sort) const = 0;
  // Second-order temporary HH: R(k,l) = sum over i, j of b(i,j) A(i,j,k,l).
  virtual TenseurHH& Prod_gauche(const TenseurHH& b) const = 0;

  // Type code.
  int Dimension() const { return dimension; }
  // Error report: prints the header, n and texte, then stops the run (Sortie(1)).
  [[noreturn]] void Message(int n, std::string texte) const;

 protected:
  int dimension;  // type code, set by the concrete constructor

 public:
  // First stored component (storage order of the concrete class); any class may read
  // it by position after testing Dimension(). Points into the tensor's pool block.
  double* t;
};

// One registered BBHH temporary; owns its tensor.
class PtTenseurBBHH : public ObjetRecycle
{
 public:
  PtTenseurBBHH(PtTenseurBBHH* prec, const TenseurBBHH* tens) : precedent(prec), tenseur(tens) {}
  ~PtTenseurBBHH() { delete tenseur; }
  PtTenseurBBHH(const PtTenseurBBHH&) = delete;
  PtTenseurBBHH& operator=(const PtTenseurBBHH&) = delete;

  PtTenseurBBHH* precedent;    // node registered just before, null for the oldest; not owned
  const TenseurBBHH* tenseur;  // the temporary; owned
};

// The chain of BBHH temporaries (process-wide, one thread).
class LesMaillonsBBHH
{
 public:
  // Registers t (allocated with new); the chain now owns it.
  static void NouveauMaillon(const TenseurBBHH* t);
  // Deletes every registered BBHH temporary; does nothing on an empty chain.
  static void Libere();
  // Number of registered temporaries.
  static int NbMaillon() { return nbmailBBHH; }

  static PtTenseurBBHH* maille;  // most recent node, null when empty; owned
  static int nbmailBBHH;         // number of registrations since the last release
};

// Fourth-order tensor of variance HBHB.
class TenseurHBHB : public ObjetRecycle
{
 public:
  TenseurHBHB() : dimension(0), t(nullptr) {}
  virtual ~TenseurHBHB() {}

  // Every stored component set to val.
  virtual void Inita(double val) = 0;
  // Temporary: this + B.
  virtual TenseurHBHB& operator+(const TenseurHBHB& B) const = 0;
  // Adds B, then frees the HBHB temporaries.
  virtual void operator+=(const TenseurHBHB& B) = 0;
  // Temporary: -this.
  virtual TenseurHBHB& operator-() const = 0;
  // Temporary: this - B.
  virtual TenseurHBHB& operator-(const TenseurHBHB& B) const = 0;
  // Subtracts B, then frees the HBHB temporaries.
  virtual void operator-=(const TenseurHBHB& B) = 0;
  // Copies B, then frees the HBHB temporaries (B included when it is one).
  virtual TenseurHBHB& operator=(const TenseurHBHB& B) = 0;
  // Temporary: this times r.
  virtual TenseurHBHB& operator*(const double& r) const = 0;
  // this *= r.
  virtual void operator*=(const double& r) = 0;
  // Temporary: this / r; |r| below ConstMath::trespetit stops the run.
  virtual TenseurHBHB& operator/(const double& r) const = 0;
  // this /= r, same check.
  virtual void operator/=(const double& r) = 0;
  // Second-order temporary HB: contraction of the last two indices with b.
  virtual TenseurHB& operator&&(const TenseurHB& b) const = 0;
  // Temporary BHBH: R(k,l,i,j) = A(i,j,k,l).
  virtual TenseurBHBH& Transpose1et2avec3et4() const = 0;
  // Copies B across dimensions or families; plusZero zeroes what B does not define.
  virtual void Affectation_trans_dimension(const TenseurHBHB& B, bool plusZero) = 0;
  // 1 when every stored component equals B's exactly, else 0.
  virtual int operator==(const TenseurHBHB& B) const = 0;
  // Component (i,j,k,l) set to val.
  virtual void Change(int i, int j, int k, int l, const double& val) = 0;
  // val added to component (i,j,k,l).
  virtual void ChangePlus(int i, int j, int k, int l, const double& val) = 0;
  // Value of component (i,j,k,l).
  virtual double operator()(int i, int j, int k, int l) const = 0;
  // Largest absolute stored component.
  virtual double MaxiComposante() const = 0;
  // Reads the text form (class name, then the stored components).
  virtual std::istream& Lecture(std::istream& entree) = 0;
  // Writes the text form at ParaGlob::NbdigdoCA() digits.
  virtual std::ostream& Ecriture(std::ostream& sort) const = 0;
  // Second-order temporary HB: R(k,l) = sum over i, j of b(i,j) A(i,j,k,l).
  virtual TenseurHB& Prod_gauche(const TenseurHB& b) const = 0;

  // Type code.
  int Dimension() const { return dimension; }
  // Error report: prints the header, n and texte, then stops the run (Sortie(1)).
  [[noreturn]] void Message(int n, std::string texte) const;

 protected:
  int dimension;  // type code, set by the concrete constructor

 public:
  // First stored component (storage order of the concrete class); any class may read
  // it by position after testing Dimension(). Points into the tensor's pool block.
  double* t;
};

// One registered HBHB temporary; owns its tensor.
class PtTenseurHBHB : public ObjetRecycle
{
 public:
  PtTenseurHBHB(PtTenseurHBHB* prec, const TenseurHBHB* tens) : precedent(prec), tenseur(tens) {}
  ~PtTenseurHBHB() { delete tenseur; }
  PtTenseurHBHB(const PtTenseurHBHB&) = delete;
  PtTenseurHBHB& operator=(const PtTenseurHBHB&) = delete;

  PtTenseurHBHB* precedent;    // node registered just before, null for the oldest; not owned
  const TenseurHBHB* tenseur;  // the temporary; owned
};

// The chain of HBHB temporaries (process-wide, one thread).
class LesMaillonsHBHB
{
 public:
  // Registers t (allocated with new); the chain now owns it.
  static void NouveauMaillon(const TenseurHBHB* t);
  // Deletes every registered HBHB temporary; does nothing on an empty chain.
  static void Libere();
  // Number of registered temporaries.
  static int NbMaillon() { return nbmailHBHB; }

  static PtTenseurHBHB* maille;  // most recent node, null when empty; owned
  static int nbmailHBHB;         // number of registrations since the last release
};

// Fourth-order tensor of variance BHBH.
class TenseurBHBH : public ObjetRecycle
{
 public:
  TenseurBHBH() : dimension(0), t(nullptr) {}
  virtual ~TenseurBHBH() {}

  // Every stored component set to val.
  virtual void Inita(double val) = 0;
  // Temporary: this + B.
  virtual TenseurBHBH& operator+(const TenseurBHBH& B) const = 0;
  // Adds B, then frees the BHBH temporaries.
  virtual void operator+=(const TenseurBHBH& B) = 0;
  // Temporary: -this.
  virtual TenseurBHBH& operator-() const = 0;
  // Temporary: this - B.
  virtual TenseurBHBH& operator-(const TenseurBHBH& B) const = 0;
  // Subtracts B, then frees the BHBH temporaries.
  virtual void operator-=(const TenseurBHBH& B) = 0;
  // Copies B, then frees the BHBH temporaries (B included when it is one).
  virtual TenseurBHBH& operator=(const TenseurBHBH& B) = 0;
  // Temporary: this times r.
  virtual TenseurBHBH& operator*(const double& r) const = 0;
  // this *= r.
  virtual void operator*=(const double& r) = 0;
  // Temporary: this / r; |r| below ConstMath::trespetit stops the run.
  virtual TenseurBHBH& operator/(const double& r) const = 0;
  // this /= r, same check.
  virtual void operator/=(const double& r) = 0;
  // Second-order temporary BH: contraction of the last two indices with b.
  virtual TenseurBH& operator&&(const TenseurBH& b) const = 0;
  // Temporary HBHB: R(k,l,i,j) = A(i,j,k,l).
  virtual TenseurHBHB& Transpose1et2avec3et4() const = 0;
  // Copies B across dimensions or families; plusZero zeroes what B does not define.
  virtual void Affectation_trans_dimension(const TenseurBHBH& B, bool plusZero) = 0;
  // 1 when every stored component equals B's exactly, else 0.
  virtual int operator==(const TenseurBHBH& B) const = 0;
  // Component (i,j,k,l) set to val.
  virtual void Change(int i, int j, int k, int l, const double& val) = 0;
  // val added to component (i,j,k,l).
  virtual void ChangePlus(int i, int j, int k, int l, const double& val) = 0;
  // Value of component (i,j,k,l).
  virtual double operator()(int i, int j, int k, int l) const = 0;
  // Largest absolute stored component.
  virtual double MaxiComposante() const = 0;
  // Reads the text form (class name, then the stored components).
  virtual std::istream& Lecture(std::istream& entree) = 0;
  // Writes the text form at ParaGlob::NbdigdoCA() digits.
  virtual std::ostream& Ecriture(std::ostream& sort) const = 0;
  // Second-order temporary BH: R(k,l) = sum over i, j of b(i,j) A(i,j,k,l).
  virtual TenseurBH& Prod_gauche(const TenseurBH& b) const = 0;

  // Type code.
  int Dimension() const { return dimension; }
  // Error report: prints the header, n and texte, then stops the run (Sortie(1)).
  [[noreturn]] void Message(int n, std::string texte) const;

 protected:
  int dimension;  // type code, set by the concrete constructor

 public:
  // First stored component (storage order of the concrete class); any class may read
  // it by position after testing Dimension(). Points into the tensor's pool block.
  double* t;
};

// One registered BHBH temporary; owns its tensor.
class PtTenseurBHBH : public ObjetRecycle
{
 public:
  PtTenseurBHBH(PtTenseurBHBH* prec, const TenseurBHBH* tens) : precedent(prec), tenseur(tens) {}
  ~PtTenseurBHBH() { delete tenseur; }
  PtTenseurBHBH(const PtTenseurBHBH&) = delete;
  PtTenseurBHBH& operator=(const PtTenseurBHBH&) = delete;

  PtTenseurBHBH* precedent;    // node registered just before, null for the oldest; not owned
  const TenseurBHBH* tenseur;  // the temporary; owned
};

// The chain of BHBH temporaries (process-wide, one thread).
class LesMaillonsBHBH
{
 public:
  // Registers t (allocated with new); the chain now owns it.
  static void NouveauMaillon(const TenseurBHBH* t);
  // Deletes every registered BHBH temporary; does nothing on an empty chain.
  static void Libere();
  // Number of registered temporaries.
  static int NbMaillon() { return nbmailBHBH; }

  static PtTenseurBHBH* maille;  // most recent node, null when empty; owned
  static int nbmailBHBH;         // number of registrations since the last release
};

// Fourth-order tensor of variance HBBH.
class TenseurHBBH : public ObjetRecycle
{
 public:
  TenseurHBBH() : dimension(0), t(nullptr) {}
  virtual ~TenseurHBBH() {}

  // Every stored component set to val.
  virtual void Inita(double val) = 0;
  // Temporary: this + B.
  virtual TenseurHBBH& operator+(const TenseurHBBH& B) const = 0;
  // Adds B, then frees the HBBH temporaries.
  virtual void operator+=(const TenseurHBBH& B) = 0;
  // Temporary: -this.
  virtual TenseurHBBH& operator-() const = 0;
  // Temporary: this - B.
  virtual TenseurHBBH& operator-(const TenseurHBBH& B) const = 0;
  // Subtracts B, then frees the HBBH temporaries.
  virtual void operator-=(const TenseurHBBH& B) = 0;
  // Copies B, then frees the HBBH temporaries (B included when it is one).
  virtual TenseurHBBH& operator=(const TenseurHBBH& B) = 0;
  // Temporary: this times r.
  virtual TenseurHBBH& operator*(const double& r) const = 0;
  // this *= r.
  virtual void operator*=(const double& r) = 0;
  // Temporary: this / r; |r| below ConstMath::trespetit stops the run.
  virtual TenseurHBBH& operator/(const double& r) const = 0;
  // this /= r, same check.
  virtual void operator/=(const double& r) = 0;
  // Second-order temporary HB: contraction of the last two indices with b.
  virtual TenseurHB& operator&&(const TenseurBH& b) const = 0;
  // Temporary BHHB: R(k,l,i,j) = A(i,j,k,l).
  virtual TenseurBHHB& Transpose1et2avec3et4() const = 0;
  // Copies B across dimensions or families; plusZero zeroes what B does not define.
  virtual void Affectation_trans_dimension(const TenseurHBBH& B, bool plusZero) = 0;
  // 1 when every stored component equals B's exactly, else 0.
  virtual int operator==(const TenseurHBBH& B) const = 0;
  // Component (i,j,k,l) set to val.
  virtual void Change(int i, int j, int k, int l, const double& val) = 0;
  // val added to component (i,j,k,l).
  virtual void ChangePlus(int i, int j, int k, int l, const double& val) = 0;
  // Value of component (i,j,k,l).
  virtual double operator()(int i, int j, int k, int l) const = 0;
  // Largest absolute stored component.
  virtual double MaxiComposante() const = 0;
  // Reads the text form (class name, then the stored components).
  virtual std::istream& Lecture(std::istream& entree) = 0;
  // Writes the text form at ParaGlob::NbdigdoCA() digits.
  virtual std::ostream& Ecriture(std::ostream& sort) const = 0;
  // Second-order temporary BH: R(k,l) = sum over i, j of b(i,j) A(i,j,k,l).
  virtual TenseurBH& Prod_gauche(const TenseurHB& b) const = 0;

  // Type code.
  int Dimension() const { return dimension; }
  // Error report: prints the header, n and texte, then stops the run (Sortie(1)).
  [[noreturn]] void Message(int n, std::string texte) const;

 protected:
  int dimension;  // type code, set by the concrete constructor

 public:
  // First stored component (storage order of the concrete class); any class may read
  // it by position after testing Dimension(). Points into the tensor's pool block.
  double* t;
};

// One registered HBBH temporary; owns its tensor.
class PtTenseurHBBH : public ObjetRecycle
{
 public:
  PtTenseurHBBH(PtTenseurHBBH* prec, const TenseurHBBH* tens) : precedent(prec), tenseur(tens) {}
  ~PtTenseurHBBH() { delete tenseur; }
  PtTenseurHBBH(const PtTenseurHBBH&) = delete;
  PtTenseurHBBH& operator=(const PtTenseurHBBH&) = delete;

  PtTenseurHBBH* precedent;    // node registered just before, null for the oldest; not owned
  const TenseurHBBH* tenseur;  // the temporary; owned
};

// The chain of HBBH temporaries (process-wide, one thread).
class LesMaillonsHBBH
{
 public:
  // Registers t (allocated with new); the chain now owns it.
  static void NouveauMaillon(const TenseurHBBH* t);
  // Deletes every registered HBBH temporary; does nothing on an empty chain.
  static void Libere();
  // Number of registered temporaries.
  static int NbMaillon() { return nbmailHBBH; }

  static PtTenseurHBBH* maille;  // most recent node, null when empty; owned
  static int nbmailHBBH;         // number of registrations since the last release
};

// Fourth-order tensor of variance BHHB.
class TenseurBHHB : public ObjetRecycle
{
 public:
  TenseurBHHB() : dimension(0), t(nullptr) {}
  virtual ~TenseurBHHB() {}

  // Every stored component set to val.
  virtual void Inita(double val) = 0;
  // Temporary: this + B.
  virtual TenseurBHHB& operator+(const TenseurBHHB& B) const = 0;
  // Adds B, then frees the BHHB temporaries.
  virtual void operator+=(const TenseurBHHB& B) = 0;
  // Temporary: -this.
  virtual TenseurBHHB& operator-() const = 0;
  // Temporary: this - B.
  virtual TenseurBHHB& operator-(const TenseurBHHB& B) const = 0;
  // Subtracts B, then frees the BHHB temporaries.
  virtual void operator-=(const TenseurBHHB& B) = 0;
  // Copies B, then frees the BHHB temporaries (B included when it is one).
  virtual TenseurBHHB& operator=(const TenseurBHHB& B) = 0;
  // Temporary: this times r.
  virtual TenseurBHHB& operator*(const double& r) const = 0;
  // this *= r.
  virtual void operator*=(const double& r) = 0;
  // Temporary: this / r; |r| below ConstMath::trespetit stops the run.
  virtual TenseurBHHB& operator/(const double& r) const = 0;
  // this /= r, same check.
  virtual void operator/=(const double& r) = 0;
  // Second-order temporary BH: contraction of the last two indices with b.
  virtual TenseurBH& operator&&(const TenseurHB& b) const = 0;
  // Temporary HBBH: R(k,l,i,j) = A(i,j,k,l).
  virtual TenseurHBBH& Transpose1et2avec3et4() const = 0;
  // Copies B across dimensions or families; plusZero zeroes what B does not define.
  virtual void Affectation_trans_dimension(const TenseurBHHB& B, bool plusZero) = 0;
  // 1 when every stored component equals B's exactly, else 0.
  virtual int operator==(const TenseurBHHB& B) const = 0;
  // Component (i,j,k,l) set to val.
  virtual void Change(int i, int j, int k, int l, const double& val) = 0;
  // val added to component (i,j,k,l).
  virtual void ChangePlus(int i, int j, int k, int l, const double& val) = 0;
  // Value of component (i,j,k,l).
  virtual double operator()(int i, int j, int k, int l) const = 0;
  // Largest absolute stored component.
  virtual double MaxiComposante() const = 0;
  // Reads the text form (class name, then the stored components).
  virtual std::istream& Lecture(std::istream& entree) = 0;
  // Writes the text form at ParaGlob::NbdigdoCA() digits.
  virtual std::ostream& Ecriture(std::ostream& sort) const = 0;
  // Second-order temporary HB: R(k,l) = sum over i, j of b(i,j) A(i,j,k,l).
  virtual TenseurHB& Prod_gauche(const TenseurBH& b) const = 0;

  // Type code.
  int Dimension() const { return dimension; }
  // Error report: prints the header, n and texte, then stops the run (Sortie(1)).
  [[noreturn]] void Message(int n, std::string texte) const;

 protected:
  int dimension;  // type code, set by the concrete constructor

 public:
  // First stored component (storage order of the concrete class); any class may read
  // it by position after testing Dimension(). Points into the tensor's pool block.
  double* t;
};

// One registered BHHB temporary; owns its tensor.
class PtTenseurBHHB : public ObjetRecycle
{
 public:
  PtTenseurBHHB(PtTenseurBHHB* prec, const TenseurBHHB* tens) : precedent(prec), tenseur(tens) {}
  ~PtTenseurBHHB() { delete tenseur; }
  PtTenseurBHHB(const PtTenseurBHHB&) = delete;
  PtTenseurBHHB& operator=(const PtTenseurBHHB&) = delete;

  PtTenseurBHHB* precedent;    // node registered just before, null for the oldest; not owned
  const TenseurBHHB* tenseur;  // the temporary; owned
};

// The chain of BHHB temporaries (process-wide, one thread).
class LesMaillonsBHHB
{
 public:
  // Registers t (allocated with new); the chain now owns it.
  static void NouveauMaillon(const TenseurBHHB* t);
  // Deletes every registered BHHB temporary; does nothing on an empty chain.
  static void Libere();
  // Number of registered temporaries.
  static int NbMaillon() { return nbmailBHHB; }

  static PtTenseurBHHB* maille;  // most recent node, null when empty; owned
  static int nbmailBHHB;         // number of registrations since the last release
};

// Frees the temporaries of the eight variances, in the order HHHH, BBBB, BBHH, HHBB,
// HBHB, BHBH, HBBH, BHHB. Every reference to a fourth-order temporary is invalid afterwards.
void LibereTenseurQ();

// r times A: A's own operator*(r), the same temporary as A * r.
TenseurHHHH& operator*(double r, const TenseurHHHH& A);
TenseurBBBB& operator*(double r, const TenseurBBBB& A);
// b && A: A's Prod_gauche(b), a temporary HH.
TenseurHH& operator&&(const TenseurBB& b, const TenseurHHHH& A);

#endif
