#ifndef POSI_DDL_NOEUD_H
#define POSI_DDL_NOEUD_H

// Address of one degree of freedom of one node: mesh number, node number, kind.

#include <iosfwd>

#include "enums/Enum_ddl.h"

class Posi_ddl_noeud
{
 public:
  // Mesh -1, node -1, NU_DDL.
  Posi_ddl_noeud() : nb_maillage(-1), nb_noeud(-1), enu(NU_DDL) {}
  // Note the order: mesh, kind, node.
  Posi_ddl_noeud(int nb_mail, Enum_ddl e, int nb_n) : nb_maillage(nb_mail), nb_noeud(nb_n), enu(e) {}
  Posi_ddl_noeud(const Posi_ddl_noeud&) = default;
  Posi_ddl_noeud& operator=(const Posi_ddl_noeud&) = default;

  // Mesh and node numbers, modifiable.
  int& Nb_maillage() { return nb_maillage; }
  int& Nb_noeud() { return nb_noeud; }
  int Const_Nb_maillage() const { return nb_maillage; }
  int Const_Nb_noeud() const { return nb_noeud; }
  Enum_ddl Const_Enu() const { return enu; }

  bool operator==(const Posi_ddl_noeud& a) const
  { return nb_maillage == a.nb_maillage && nb_noeud == a.nb_noeud && enu == a.enu; }
  bool operator!=(const Posi_ddl_noeud& a) const { return !(*this == a); }

  // Same text form as operator<<.
  void Affiche(std::ostream& sort) const;

 private:
  int nb_maillage;  // mesh number
  int nb_noeud;     // node number
  Enum_ddl enu;     // kind

  friend std::istream& operator>>(std::istream& ent, Posi_ddl_noeud& a);
};

// " Posi_ddl_noeud ", mesh, " ", node, " ", kind, " ".
std::ostream& operator<<(std::ostream& sort, const Posi_ddl_noeud& a);
// Reads that form; a first word other than "Posi_ddl_noeud" stops the run.
std::istream& operator>>(std::istream& ent, Posi_ddl_noeud& a);

#endif
