// Result slots of the thermal element whose bodies this build does not have yet: each
// stops with a clear message if ever asked. They go when the results are written.

#include <iostream>

#include "containers/List_io.h"
#include "elements/thermal/ElemThermi.h"
#include "enums/Ddl_enum_etendu.h"
#include "frame/Verif.h"
#include "quantities/TypeQuelconque.h"

namespace {

[[noreturn]] void Thermi_non_disponible(const char* fonction)
{
  KV_ARRET("\n *** resultat non disponible dans cette version " << "\n " << fonction << "\n");
}

}  // namespace

List_io<Ddl_enum_etendu> ElemThermi::Les_type_de_ddl_internes(bool) const
{
  Thermi_non_disponible("ElemThermi::Les_type_de_ddl_internes(..");
}
List_io<TypeQuelconque> ElemThermi::Les_type_evolues_internes(bool) const
{
  Thermi_non_disponible("ElemThermi::Les_type_evolues_internes(..");
}
List_io<TypeQuelconque> ElemThermi::Les_types_particuliers_internes(bool) const
{
  Thermi_non_disponible("ElemThermi::Les_types_particuliers_internes(..");
}
List_io<TypeQuelconque> ElemThermi::Les_type_quelconque_de_face(bool) const
{
  Thermi_non_disponible("ElemThermi::Les_type_quelconque_de_face(..");
}
List_io<TypeQuelconque> ElemThermi::Les_type_quelconque_de_arete(bool) const
{
  Thermi_non_disponible("ElemThermi::Les_type_quelconque_de_arete(..");
}
void ElemThermi::Grandeur_particuliere(bool, List_io<TypeQuelconque>&, int)
{
  Thermi_non_disponible("ElemThermi::Grandeur_particuliere(..");
}
void ElemThermi::Grandeur_particuliere_face(bool, List_io<TypeQuelconque>&, int, int)
{
  Thermi_non_disponible("ElemThermi::Grandeur_particuliere_face(..");
}
void ElemThermi::Grandeur_particuliere_arete(bool, List_io<TypeQuelconque>&, int, int)
{
  Thermi_non_disponible("ElemThermi::Grandeur_particuliere_arete(..");
}
void ElemThermi::TransfertAjoutAuNoeuds(const List_io<Ddl_enum_etendu>&, const Tableau<Tableau<double> >&, int)
{
  Thermi_non_disponible("ElemThermi::TransfertAjoutAuNoeuds(..");
}
void ElemThermi::TransfertAjoutAuNoeuds(const Tableau<List_io<TypeQuelconque> >&, List_io<TypeQuelconque>&, int)
{
  Thermi_non_disponible("ElemThermi::TransfertAjoutAuNoeuds(..");
}
void ElemThermi::Accumul_aux_noeuds(const List_io<Ddl_enum_etendu>&, List_io<TypeQuelconque>&, int)
{
  Thermi_non_disponible("ElemThermi::Accumul_aux_noeuds(..");
}
