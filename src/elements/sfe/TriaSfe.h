#ifndef TRIASFE_H
#define TRIASFE_H

// The fifteen SFE shell kinds (TriaSfe1 ... TriaQSfe3). A kind is fixed by its constants
// (interpolation, variant string, counts, Jacobian type of its metric, thickness record or
// nodal thickness, boundary kinds, labels): each class derives from TriaSfeType with its
// own constants, which gives it its own static records (counts, first-pass flags and
// instance count with the shared data, factory builder).
//
// The first object of a kind, whatever its constructor, is only counted (the program's
// prototype): it holds no record and no shared data. The kinds exist in a space of
// dimension 3 only.

#include <iosfwd>
#include <string>

#include "elements/sfe/SfeMembT.h"

// What tells an SFE kind from the others.
struct ConstantesSfe
{
  const char* nom;                       // class name
  Enum_interpol interpol;                // SFE1 ... QSFE3
  const char* variante;                  // variant string ("" for a standard kind)
  SfeMembT::NombresConstruire nombres;   // counts of the kind
  int type_jacobien;                     // Jacobian type of the metric (1 or 2)
  bool avec_epaisseur;                   // thickness record (false: nodal EPAIS)
  bool quadratique;                      // quadratic boundary elements
  const char* banniere;                  // label of the result banner
  const char* avertissement;             // label of the dimension warning
  int nb_etoiles;                        // length of the banner's rules
};

template <class C, const ConstantesSfe& K>
class TriaSfeType : public SfeMembT
{
 public:
  // The kind's factory entry.
  class ConsTria : public Element::ConstrucElement
  {
   public:
    ConsTria() = default;
    // Appends the kind to the factory's registry.
    void Enregistre();
    Element* NouvelElement(int num_maillage, int num_elt) override;
    bool Element_possible() override;
  };

  static UneFois uneFois;                // the kind's flags, count and shared data
  static const NombresConstruire nombre_V;  // the kind's counts
  static DonnComSfe* doCo;               // the kind's shared data (owned by uneFois)
  static ConsTria consTria;              // the kind's builder

  // Prototype, or element without nodes and with the default thickness.
  TriaSfeType();
  // The factory's constructor: null nodes, default thickness (no record for a nodal kind).
  TriaSfeType(int num_mail, int num_id);
  // Thickness epaiss at 0, t and t+dt (kinds with a thickness record only).
  TriaSfeType(double epaiss, int num_mail, int num_id);
  // On the patch node table tab (nbneAs entries, else the run stops), thickness epaiss.
  TriaSfeType(double epaiss, int num_mail, int num_id, const Tableau<Noeud*>& tab);
  // On the patch node table, nodal thickness (kinds without a thickness record only).
  TriaSfeType(int num_mail, int num_id, const Tableau<Noeud*>& tab);
  // Refused while the kind's only object is its prototype.
  TriaSfeType(const TriaSfeType& a);
  TriaSfeType& operator=(const TriaSfeType&) = delete;
  ~TriaSfeType() override;

  Element* Nevez_copie() const override { return new C(static_cast<const C&>(*this)); }
  // Banner of the kind, then the point results once the kind has computed.
  void AfficheVarDual(std::ostream& sort, Tableau<std::string>& tab) override;
  double KSI(int i) override;
  ElFrontiere* new_frontiere_lin(int num, Tableau<Noeud*>& tab, DdlElement& ddl) override;
  ElFrontiere* new_frontiere_surf(int num, Tableau<Noeud*>& tab, DdlElement& ddl) override;

 private:
  // Common end of the constructors. cas 0: default, 1: numbers, 2: on a node table;
  // epais: the thickness data handed to Init.
  void Construit(int cas, const Tableau<Noeud*>* tab, const Donnee_specif& epais);
};

// ---- constants of the kinds
// clang-format off
inline constexpr ConstantesSfe K_TriaSfe1{"TriaSfe1", SFE1, "",
    SfeMembT::NombresConstruire(3, 6, 2, 1, 2, 3, 2, 3, 1, 3, 2), 1, true, false, "SFE1", "Sfe1", 86};
inline constexpr ConstantesSfe K_TriaSfe1_cm5pti{"TriaSfe1_cm5pti", SFE1, "_cm5pti",
    SfeMembT::NombresConstruire(3, 6, 2, 1, 5, 3, 5, 3, 1, 3, 5), 1, true, false, "SFE1", "Sfe1", 86};
inline constexpr ConstantesSfe K_TriaSfe2{"TriaSfe2", SFE2, "",
    SfeMembT::NombresConstruire(3, 6, 2, 1, 2, 3, 2, 3, 1, 3, 2), 1, true, false, "SFE2", "Sfe2", 86};
inline constexpr ConstantesSfe K_TriaSfe3{"TriaSfe3", SFE3, "",
    SfeMembT::NombresConstruire(3, 6, 2, 1, 2, 3, 2, 3, 1, 3, 2), 1, true, false, "SFE3", "Sfe3", 86};
inline constexpr ConstantesSfe K_TriaSfe3_3D{"TriaSfe3_3D", SFE3_3D, "",
    SfeMembT::NombresConstruire(3, 6, 2, 3, 5, 3, 2, 3, 1, 3, 2), 1, false, false, "SFE3_3D", "Sfe3_3D", 92};
inline constexpr ConstantesSfe K_TriaSfe3C{"TriaSfe3C", SFE3C, "",
    SfeMembT::NombresConstruire(3, 6, 2, 1, 2, 3, 2, 3, 1, 3, 2), 2, true, false, "Sfe3C", "Sfe3C", 86};
inline constexpr ConstantesSfe K_TriaSfe3_cm3pti{"TriaSfe3_cm3pti", SFE3, "_cm3pti",
    SfeMembT::NombresConstruire(3, 6, 2, 1, 3, 3, 2, 3, 1, 3, 4), 1, true, false, "SFE3", "Sfe3", 93};
inline constexpr ConstantesSfe K_TriaSfe3_cm4pti{"TriaSfe3_cm4pti", SFE3, "_cm4pti",
    SfeMembT::NombresConstruire(3, 6, 2, 1, 4, 3, 2, 3, 1, 3, 4), 1, true, false, "SFE3", "Sfe3", 86};
inline constexpr ConstantesSfe K_TriaSfe3_cm5pti{"TriaSfe3_cm5pti", SFE3, "_cm5pti",
    SfeMembT::NombresConstruire(3, 6, 2, 1, 5, 3, 2, 3, 1, 3, 4), 1, true, false, "SFE3", "Sfe3", 93};
inline constexpr ConstantesSfe K_TriaSfe3_cm6pti{"TriaSfe3_cm6pti", SFE3, "_cm6pti",
    SfeMembT::NombresConstruire(3, 6, 2, 1, 6, 3, 2, 3, 1, 3, 4), 1, true, false, "SFE3", "Sfe3", 86};
inline constexpr ConstantesSfe K_TriaSfe3_cm7pti{"TriaSfe3_cm7pti", SFE3, "_cm7pti",
    SfeMembT::NombresConstruire(3, 6, 2, 1, 7, 3, 2, 3, 1, 3, 4), 1, true, false, "SFE3", "Sfe3", 93};
inline constexpr ConstantesSfe K_TriaSfe3_cm12pti{"TriaSfe3_cm12pti", SFE3, "_cm12pti",
    SfeMembT::NombresConstruire(3, 6, 2, 1, 12, 3, 2, 3, 1, 3, 4), 1, true, false, "SFE3", "Sfe3", 86};
inline constexpr ConstantesSfe K_TriaSfe3_cm13pti{"TriaSfe3_cm13pti", SFE3, "_cm13pti",
    SfeMembT::NombresConstruire(3, 6, 2, 1, 13, 3, 2, 3, 1, 3, 4), 1, true, false, "SFE3", "Sfe3", 93};
inline constexpr ConstantesSfe K_TriaQSfe1{"TriaQSfe1", QSFE1, "",
    SfeMembT::NombresConstruire(6, 9, 3, 3, 2, 6, 2, 3, 2, 6, 2), 1, true, true, "QSFE1", "Sfe1", 86};
inline constexpr ConstantesSfe K_TriaQSfe3{"TriaQSfe3", QSFE3, "",
    SfeMembT::NombresConstruire(6, 9, 3, 3, 2, 6, 2, 3, 2, 6, 2), 1, true, true, "QSFE3", "QSfe3", 86};
// clang-format on

#define KV_TRIA_SFE(Classe)                                                   \
  class Classe final : public TriaSfeType<Classe, K_##Classe>                 \
  {                                                                           \
   public:                                                                    \
    using TriaSfeType<Classe, K_##Classe>::TriaSfeType;                       \
  };

KV_TRIA_SFE(TriaSfe1)
KV_TRIA_SFE(TriaSfe1_cm5pti)
KV_TRIA_SFE(TriaSfe2)
KV_TRIA_SFE(TriaSfe3)
KV_TRIA_SFE(TriaSfe3_3D)
KV_TRIA_SFE(TriaSfe3C)
KV_TRIA_SFE(TriaSfe3_cm3pti)
KV_TRIA_SFE(TriaSfe3_cm4pti)
KV_TRIA_SFE(TriaSfe3_cm5pti)
KV_TRIA_SFE(TriaSfe3_cm6pti)
KV_TRIA_SFE(TriaSfe3_cm7pti)
KV_TRIA_SFE(TriaSfe3_cm12pti)
KV_TRIA_SFE(TriaSfe3_cm13pti)
KV_TRIA_SFE(TriaQSfe1)
KV_TRIA_SFE(TriaQSfe3)

#undef KV_TRIA_SFE

// Registers the fifteen SFE kinds in the element factory, in a fixed order (called once
// by the registry).
void Enregistre_sfe();

#endif
