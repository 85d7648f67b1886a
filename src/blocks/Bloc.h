#ifndef BLOC_H
#define BLOC_H

// Value blocks: a reference name (a named set of nodes, elements, faces...) followed by
// the values that apply to it, as given on a record of the command file. Each block reads
// itself from the current record (Lecture), prints itself (Affiche), compares exactly, and
// has a restart form through the stream operators (words separated by one blank, reals at
// the stream's current precision). Words written to the restart form must be non-empty
// and blank-free: a block that cannot be read back is refused when written.

#include <iosfwd>
#include <list>
#include <memory>
#include <string>

#include "containers/Tableau.h"
#include "geometry/Coordonnee.h"

class UtilLecture;

// A reference and one real.
class BlocScal
{
 public:
  // Value 0, empty reference.
  BlocScal();
  // Reference nom and value val.
  BlocScal(const std::string& nom, double val);

  // The reference name.
  const std::string& NomRef() const { return nomref; }
  // The value.
  double Val() const { return val; }

  // Reads ‹reference› ‹real› from the current record.
  void Lecture(UtilLecture& entreePrinc);
  // Prints the block on standard output.
  void Affiche() const;

  bool operator==(const BlocScal& a) const { return nomref == a.nomref && val == a.val; }
  bool operator!=(const BlocScal& a) const { return !(*this == a); }
  // By reference name, then by value.
  bool operator<(const BlocScal& a) const;
  // Always false: the block has no target distinct from its data.
  bool MemeCibleMaisDataDifferents(const BlocScal&) const { return false; }

  friend std::ostream& operator<<(std::ostream& sort, const BlocScal& a);
  friend std::istream& operator>>(std::istream& ent, BlocScal& a);

 private:
  double val;          // the value
  std::string nomref;  // the reference name
};

// A reference with either a real or the name of a multi-variable function, never both.
class BlocScal_ou_fctnD
{
 public:
  // Neither a value nor a function name.
  BlocScal_ou_fctnD();
  // Deep copies.
  BlocScal_ou_fctnD(const BlocScal_ou_fctnD& a);
  BlocScal_ou_fctnD& operator=(const BlocScal_ou_fctnD& a);
  ~BlocScal_ou_fctnD();

  // The reference name.
  const std::string& NomRef() const { return nomref; }
  // The value, null when there is none; owned by the block, valid until the next change.
  const double* Val() const { return val.get(); }
  // The function name, null when there is none; owned by the block.
  const std::string* Fct_nD() const { return fctnD.get(); }
  // Sets the value; a function name being set stops the run.
  void Change_val(double x);
  // Sets the function name; a value being set stops the run.
  void Change_fctnD(const std::string& nom);

  // Reads ‹reference› then "une_fonction_nD_" ‹function› or a real.
  void Lecture(UtilLecture& entreePrinc);
  // Prints the block on standard output.
  void Affiche() const;

  // Same reference and same kind with equal content.
  bool operator==(const BlocScal_ou_fctnD& a) const;
  bool operator!=(const BlocScal_ou_fctnD& a) const { return !(*this == a); }
  // By reference; with equal references, values compare with values and names with
  // names, and a block with nothing is less than one with a function name.
  bool operator<(const BlocScal_ou_fctnD& a) const;
  // Always false.
  bool MemeCibleMaisDataDifferents(const BlocScal_ou_fctnD&) const { return false; }

  friend std::ostream& operator<<(std::ostream& sort, const BlocScal_ou_fctnD& a);
  friend std::istream& operator>>(std::istream& ent, BlocScal_ou_fctnD& a);

 private:
  // Keeps the word as the value (converted) and drops the function name.
  void Prend_valeur(const std::string& mot);

  std::unique_ptr<double> val;          // the value, null when absent (owned)
  std::unique_ptr<std::string> fctnD;   // the function name, null when absent (owned)
  std::string nomref;                   // the reference name
};

// A reference, a keyword and a real.
class BlocScalType
{
 public:
  // Value 0, empty reference and keyword.
  BlocScalType();

  // The reference name.
  const std::string& NomRef() const { return nomref; }
  // The keyword.
  const std::string& Mot_clef() const { return motcle; }
  // The value.
  double Val() const { return val; }

  // Reads ‹reference› ‹keyword› ‹real› from the current record.
  void Lecture(UtilLecture& entreePrinc);
  // Prints the block on standard output.
  void Affiche() const;

  bool operator==(const BlocScalType& a) const;
  bool operator!=(const BlocScalType& a) const { return !(*this == a); }
  // Always false.
  bool MemeCibleMaisDataDifferents(const BlocScalType&) const { return false; }

  friend std::ostream& operator<<(std::ostream& sort, const BlocScalType& a);
  friend std::istream& operator>>(std::istream& ent, BlocScalType& a);

 private:
  double val;          // the value
  std::string nomref;  // the reference name
  std::string motcle;  // the keyword
};

// A generic block: names (the first is the reference) and reals.
class BlocGen
{
 public:
  // n empty names and m reals equal to 0.
  BlocGen(int n, int m);

  // The reference name (first name); a block without names stops the run.
  const std::string& NomRef() const { return pt(1); }
  // The i-th name and the i-th real (1-based, checked).
  const std::string& Nom(int i) const { return pt(i); }
  double Val(int i) const { return ptval(i); }
  // Number of names, number of reals.
  int DimNom() const { return pt.Taille(); }
  int DimVal() const { return ptval.Taille(); }
  void Change_nom(int i, const std::string& nom) { pt(i) = nom; }
  void Change_val(int i, double x) { ptval(i) = x; }

  // Reads the names then the reals the block has; or, when the record contains
  // "fin_bloc_gene_", every word up to that word as names and no real.
  void Lecture(UtilLecture& entreePrinc);
  // Prints the block on standard output.
  void Affiche() const;

  bool operator==(const BlocGen& a) const { return pt == a.pt && ptval == a.ptval; }
  bool operator!=(const BlocGen& a) const { return !(*this == a); }
  // Always false.
  bool MemeCibleMaisDataDifferents(const BlocGen&) const { return false; }

  friend std::ostream& operator<<(std::ostream& sort, const BlocGen& a);
  friend std::istream& operator>>(std::istream& ent, BlocGen& a);

 private:
  Tableau<double> ptval;    // the reals
  Tableau<std::string> pt;  // the names; the first is the reference
};

// Generic blocks of fixed counts (names, reals) for the element data read by reference:
// hourglass control (3, 1), integrals and statistics (3, 0), transverse stabilisation
// (4, 0), anisotropy frame (6, 0). A record read in the long form (words up to
// "fin_bloc_gene_") takes as many names as it holds and no real.
class BlocGen_3_1 : public BlocGen
{
 public:
  BlocGen_3_1() : BlocGen(3, 1) {}
};
class BlocGen_3_0 : public BlocGen
{
 public:
  BlocGen_3_0() : BlocGen(3, 0) {}
};
class BlocGen_4_0 : public BlocGen
{
 public:
  BlocGen_4_0() : BlocGen(4, 0) {}
};
class BlocGen_6_0 : public BlocGen
{
 public:
  BlocGen_6_0() : BlocGen(6, 0) {}
};

// A reference and a vector of the space dimension.
class BlocVec
{
 public:
  // A null vector of the current space dimension, empty reference.
  BlocVec();

  // The reference name.
  const std::string& NomRef() const { return nomref; }
  // The vector.
  const Coordonnee& Coord() const { return coorpt; }

  // Reads ‹reference› and as many reals as the space dimension.
  void Lecture(UtilLecture& entreePrinc);
  // Prints the block on standard output.
  void Affiche() const;

  bool operator==(const BlocVec& a) const { return nomref == a.nomref && coorpt == a.coorpt; }
  bool operator!=(const BlocVec& a) const { return !(*this == a); }

  friend std::ostream& operator<<(std::ostream& sort, const BlocVec& a);
  friend std::istream& operator>>(std::istream& ent, BlocVec& a);

 private:
  Coordonnee coorpt;   // the vector
  std::string nomref;  // the reference name
};

// A reference, a keyword and a vector of the space dimension.
class BlocVecType
{
 public:
  // A null vector of the current space dimension, empty reference and keyword.
  BlocVecType();

  // The reference name.
  const std::string& NomRef() const { return nomref; }
  // The keyword.
  const std::string& Mot_clef() const { return motcle; }
  // The vector.
  const Coordonnee& Coord() const { return coorpt; }

  // Reads ‹reference› ‹keyword› and as many reals as the space dimension.
  void Lecture(UtilLecture& entreePrinc);
  // Prints the block on standard output.
  void Affiche() const;

  bool operator==(const BlocVecType& a) const;
  bool operator!=(const BlocVecType& a) const { return !(*this == a); }

  friend std::ostream& operator<<(std::ostream& sort, const BlocVecType& a);
  friend std::istream& operator>>(std::istream& ent, BlocVecType& a);

 private:
  Coordonnee coorpt;   // the vector
  std::string nomref;  // the reference name
  std::string motcle;  // the keyword
};

// A reference, a keyword, n vectors of the space dimension and m reals.
class BlocVecMultType
{
 public:
  // n null vectors of the current space dimension and m reals equal to 0.
  BlocVecMultType(int n, int m);

  // The reference name.
  const std::string& NomRef() const { return nomref; }
  // The keyword.
  const std::string& Mot_clef() const { return motcle; }
  // Number of vectors, number of reals.
  int DimVect() const { return vect_coorpt.Taille(); }
  int DimVal() const { return ptval.Taille(); }
  // The i-th vector, the i-th real (1-based, checked).
  const Coordonnee& Vect_de_coordonnee(int i) const { return vect_coorpt(i); }
  double Val(int i) const { return ptval(i); }

  // Reads ‹reference› ‹keyword›, the components of the n vectors, then the m reals.
  void Lecture(UtilLecture& entreePrinc);
  // Prints the block on standard output.
  void Affiche() const;

  bool operator==(const BlocVecMultType& a) const;
  bool operator!=(const BlocVecMultType& a) const { return !(*this == a); }

  friend std::ostream& operator<<(std::ostream& sort, const BlocVecMultType& a);
  friend std::istream& operator>>(std::istream& ent, BlocVecMultType& a);

 private:
  Tableau<Coordonnee> vect_coorpt;  // the vectors
  Tableau<double> ptval;            // the reals
  std::string nomref;               // the reference name
  std::string motcle;               // the keyword
};

// A reference, a keyword, n vectors and m reals of which each component may be named
// (a multi-variable function or a variable that the owner resolves) instead of given;
// "NULL" as a name means the number is given.
class BlocGeneEtVecMultType
{
 public:
  // n null vectors of the current space dimension with names "NULL", and m reals 0 named
  // "NULL".
  BlocGeneEtVecMultType(int n, int m);

  // The reference name.
  const std::string& NomRef() const { return nomref; }
  // The keyword.
  const std::string& Mot_clef() const { return motcle; }
  // Number of vectors, number of reals.
  int DimVect() const { return vect_coorpt.Taille(); }
  int DimVal() const { return tab_val.Taille(); }
  // The i-th vector; the name of its component j (1-based, checked).
  const Coordonnee& Vect_de_coordonnee(int i) const { return vect_coorpt(i); }
  const std::string& Nom_vect(int i, int j) const { return tab_nom_coor(i)(j); }
  // The i-th real and its name.
  double Val(int i) const { return tab_val(i); }
  const std::string& Nom_val(int i) const { return tab_nom_val(i); }

  // Assigns the i-th vector.
  void Change_vect_de_coordonnee(int i, const Coordonnee& c) { vect_coorpt(i) = c; }
  // Replaces the vectors; the component names follow the new count (kept in place,
  // "NULL" for added vectors).
  void Change_vect_coorpt(const Tableau<Coordonnee>& t);
  void Change_vect_coorpt(const std::list<Coordonnee>& l);
  // Replaces the component names; the vectors follow the new count (kept, or null).
  void Change_ptnom_vect(const Tableau<Tableau<std::string> >& t);
  // Replaces the reals; their names follow the new count ("NULL" for added ones).
  void Change_tab_val(const std::list<double>& l);
  // Replaces the names of the reals; the reals follow the new count (kept, or 0).
  void Change_ptnom_val(const Tableau<std::string>& t);
  void Change_ptnom_val(const std::list<std::string>& l);

  // Reads ‹reference› ‹keyword›, then for each vector its components, then the reals,
  // each item being a number or "nom_Xi_" / "nom_VAL_" followed by a name.
  void Lecture(UtilLecture& entreePrinc);
  // Reads ‹reference› ‹keyword› only.
  void Lecture_entete(UtilLecture& entreePrinc);
  // Prints the block on standard output.
  void Affiche() const;

  bool operator==(const BlocGeneEtVecMultType& a) const;
  bool operator!=(const BlocGeneEtVecMultType& a) const { return !(*this == a); }
  // Same reference and keyword, different reals, vectors or component names.
  bool MemeCibleMaisDataDifferents(const BlocGeneEtVecMultType& a) const;

  friend std::ostream& operator<<(std::ostream& sort, const BlocGeneEtVecMultType& a);
  friend std::istream& operator>>(std::istream& ent, BlocGeneEtVecMultType& a);

 private:
  // Sizes the component names to the vectors, keeping existing entries.
  void Ajuste_noms_vect();

  Tableau<Coordonnee> vect_coorpt;                 // the vectors
  Tableau<Tableau<std::string> > tab_nom_coor;     // names of their components
  Tableau<double> tab_val;                         // the reals
  Tableau<std::string> tab_nom_val;                // names of the reals
  std::string nomref;                              // the reference name
  std::string motcle;                              // the keyword
};

#endif
