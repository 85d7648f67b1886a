// Point results and hydrodynamic loads of the thermal element whose bodies this build
// does not have yet: each stops with a clear message if ever asked. They go when the
// results and loads are written.

#include <iostream>

#include "containers/List_io.h"
#include "elements/thermal/ElemThermi.h"
#include "enums/Ddl_enum_etendu.h"
#include "frame/Verif.h"
#include "quantities/TypeQuelconque.h"

namespace {

[[noreturn]] void Thermi_resultat_absent(const char* fonction)
{
  KV_ARRET("\n *** resultat non disponible dans cette version " << "\n " << fonction << "\n");
}

}  // namespace

Tableau<double> ElemThermi::Valeur_multi(bool, Enum_dure, const List_io<Ddl_enum_etendu>&, int, int)
{
  Thermi_resultat_absent("ElemThermi::Valeur_multi(..");
}
void ElemThermi::Valeurs_Tensorielles(bool, Enum_dure, List_io<TypeQuelconque>&, int, int)
{
  Thermi_resultat_absent("ElemThermi::Valeurs_Tensorielles(..");
}
void ElemThermi::VarDualSort(std::ostream&, Tableau<std::string>&, int, int)
{
  Thermi_resultat_absent("ElemThermi::VarDualSort(..");
}
Vecteur* ElemThermi::SM_charge_hydrodyn_E(const double&, const Tableau<Vecteur>&, int, Courbe1D*, const Vecteur&,
                                          Courbe1D*, int, const double&, Courbe1D*, const ParaAlgoControle&, bool)
{
  Thermi_resultat_absent("ElemThermi::SM_charge_hydrodyn_E(..");
}
Element::ResRaid ElemThermi::SM_charge_hydrodyn_I(const double&, const Tableau<Vecteur>&, int, Courbe1D*,
                                                  const Vecteur&, DdlElement&, Courbe1D*, int, const double&,
                                                  Courbe1D*, const ParaAlgoControle&)
{
  Thermi_resultat_absent("ElemThermi::SM_charge_hydrodyn_I(..");
}
