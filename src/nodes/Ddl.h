#ifndef DDL_H
#define DDL_H

// One degree of freedom or nodal value: its kind, its value (at t inside a node) and a
// status that combines the fixing level, variable or readable data, in or out of service.
// A plain value, copied freely.

#include <iosfwd>
#include <string>

#include "enums/Enum_boolddl.h"
#include "enums/Enum_ddl.h"

template <class T>
class Tableau;

class Ddl
{
 public:
  // Kind e, value v, status s (defaults: NU_DDL, 0, HS_LISIBLE_LIBRE).
  Ddl(Enum_ddl e = NU_DDL, double v = 0.0, Enum_boolddl s = HS_LISIBLE_LIBRE)
      : id_nom(e), fixe(s), val(v) {}
  // Kind given by its name (an unknown name stops the run).
  Ddl(const char* nom, double v = 0.0, Enum_boolddl s = HS_LISIBLE_LIBRE);
  Ddl(const Ddl&) = default;
  Ddl& operator=(const Ddl&) = default;

  // Kind.
  Enum_ddl Id_nom() const { return id_nom; }
  // Name of the kind.
  std::string Nom() const;
  // The value, modifiable; valid while the Ddl lives (inside a node: until its table grows).
  double& Valeur() { return val; }
  double Valeur() const { return val; }
  // Status.
  Enum_boolddl Retour_Fixe() const { return fixe; }
  // Sets the kind.
  void Change_nom(Enum_ddl e) { id_nom = e; }
  // Sets the kind from its name (an unknown name stops the run).
  void Change_nom(const char* nom);
  // Overwrites the status.
  void CopieToutesLesConditions(Enum_boolddl s) { fixe = s; }

  // Fixed (odd statuses).
  bool Fixe() const;
  // Solved variable (not LISIBLE).
  bool UneVariable() const
  {
    const unsigned s = static_cast<unsigned>(fixe);
    if (s > 15u) StatutInvalide("\n UneVariable() ");
    return ((masque_variable >> s) & 1u) != 0;
  }
  // Over-fixed or under-freed.
  bool SousSurFixe() const;
  // Bit s set when status s is in service, a solved variable (checked against the table of
  // the statuses' aspects in the .cc).
  static constexpr unsigned masque_service = 0x03F3u, masque_variable = 0x303Fu;
  // In service (not HS).
  bool Service() const
  {
    const unsigned s = static_cast<unsigned>(fixe);
    if (s > 15u) StatutService_invalide();
    return ((masque_service >> s) & 1u) != 0;
  }

  // Status moves; each keeps the aspects it does not concern and never touches the value.
  void Change_fixe(bool fixer);
  void ChangeVariable_a_Donnee();
  void ChangeDonnee_a_Variable();
  void Met_hors_service();
  void Met_en_service();
  void Met_hors_service_ddl();
  void Met_en_service_ddl();
  void Retour_normal_sur_ou_sous_fixe();

  // Kind, value (exactly) and status equal.
  bool operator==(const Ddl& a) const
  { return id_nom == a.id_nom && val == a.val && fixe == a.fixe; }
  bool operator!=(const Ddl& a) const { return !(*this == a); }

  // False (with a message) when the kind is NU_DDL.
  bool TestComplet() const;
  // Name, value and status text on standard output.
  void Affiche() const;

 private:
  Enum_ddl id_nom;    // kind
  Enum_boolddl fixe;  // status
  double val;         // value

  // Stops the run with the message of a status outside 0..15.
  [[noreturn]] void StatutInvalide(const char* label) const;
  // The same for Service(), with its own message.
  [[noreturn]] void StatutService_invalide() const;

  friend std::istream& operator>>(std::istream& ent, Ddl& a);
};

// "Ddl ", kind, " ", status name and a blank, " ", value at NbdigdoCA() digits, " ".
std::ostream& operator<<(std::ostream& sort, const Ddl& a);
// Reads the form above; a first word other than "Ddl" stops the run.
std::istream& operator>>(std::istream& ent, Ddl& a);

// 1-based position in tab of an entry of kind e, 0 when none; the search starts after the last
// hit (remembered from call to call, one thread) and wraps round, so searches of neighbouring
// kinds are cheap.
int Existe(const Tableau<Ddl>& tab, Enum_ddl e);

#endif
