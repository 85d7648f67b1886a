/*
 * Everything known about a calculation type sits in one constant table, and each public function
 * here either reads a row of it or searches it. Functions that start from a value check that it
 * lies in 1..18 and then read the row at that value minus one. Functions that start from a word
 * share a single search, which the stream reader also reaches through the name conversion. Bad
 * values and unknown words end in Sortie with a message; only the existence test answers quietly.
 */
#include "enums/EnumTypeCalcul.h"

#include <iostream>

#include "frame/Sortie.h"

namespace {
// One row per type, in the order of the values.
struct LigneTypeCalcul
{
  const char* nom;                     // name written and read
  const char* nom_majuscule;           // upper-case name, also read
  Enum_evolution_temporelle evolution; // kind of time evolution
  bool implicite;                      // Implicite()
  bool dynamique_explicite;            // DynamiqueExplicite()
};

// A row is found by position alone: non_dynamique is value 7 and sits at index 6. A new type
// therefore needs its enumerator, the count and its row changed together; with a row too few, the
// last names would be null pointers, which the search compares with a string.
const LigneTypeCalcul types_calcul[nbmax_EnumTypeCalcul] = {
    {"dynamique_implicite", "DYNA_IMP", DYNAMIQUE, true, false},
    {"dynamique_explicite", "DYNA_EXP", DYNAMIQUE, false, true},
    {"dynamique_explicite_tchamwa", "DYNA_EXP_TCHAMWA", DYNAMIQUE, false, true},
    {"dynamique_explicite_chung_lee", "DYNA_EXP_CHUNG_LEE", DYNAMIQUE, false, true},
    {"dynamique_explicite_zhai", "DYNA_EXP_ZHAI", DYNAMIQUE, false, true},
    {"dynamique_Runge_Kutta", "DYNA_RUNGE_KUTTA", DYNAMIQUE, false, true},
    {"non_dynamique", "NON_DYNA", STATIQUE, true, false},
    {"non_dynamique_avec_contact", "NON_DYNA_CONT", STATIQUE, true, false},
    {"flambement_lineaire_en_implicite_non_dynamique", "FLAMB_LINEAIRE", STATIQUE, true, false},
    {"informations", "INFORMATIONS", AUCUNE_EVOLUTION, false, false},
    {"utilitaires", "UTILITAIRES", AUCUNE_EVOLUTION, false, false},
    {"def_schema_xml", "DEF_SCHEMA_XML", AUCUNE_EVOLUTION, false, false},
    {"aucun_TYPE_de_CALCUL", "RIEN_TYPECALCUL", AUCUNE_EVOLUTION, false, false},
    {"umat_abaqus", "UMAT_ABAQUS", AUCUNE_EVOLUTION, true, false},
    {"dynamique_explicite_bonelli", "DYNA_EXP_BONELLI", DYNAMIQUE, false, true},
    {"dynamique_relaxation_dynam", "RELAX_DYNA", DYNAMIQUE, false, true},
    {"mixte_statique_dynamique_explicite", "STAT_DYNA_EXP", DYNAMIQUE, false, true},
    {"combiner", "COMBINER", DYNAMIQUE, false, true}};

// Third name accepted for the information type.
const char* const nom_long_informations = "calcul_d'information_relatives_aux_maillages_d'entrees";

bool ValideTypeCalcul(const EnumTypeCalcul id) { return id >= 1 && id <= nbmax_EnumTypeCalcul; }

// Stop of Implicite and DynamiqueExplicite: the value is then written through <<, which
// stops the run in its turn.
[[noreturn]] void ErreurPredicat(const EnumTypeCalcul id)
{
  std::cout << "\nErreur : valeur incorrecte du type EnumTypeCalcul ! = " << id;
  Sortie(1);  // not reached: the output operator has stopped the run
}
}  // namespace

std::string Nom_TypeCalcul(const EnumTypeCalcul id_TypeCalcul)
{
  if (!ValideTypeCalcul(id_TypeCalcul))
  {
    std::cout << "\nErreur : valeur incorrecte du type EnumTypeCalcul !\n"
              << "string Nom_TypeCalcul (EnumTypeCalcul id_TypeCalcul)";
    Sortie(1);
  }
  return types_calcul[id_TypeCalcul - 1].nom;
}

namespace {
// Type accepted for the word; 0 when none is.
int ChercheTypeCalcul(const std::string& nom)
{
  // Both name columns are tried on each row, with case respected. NON_DYNA matches at i = 7 and
  // gives non_dynamique. Counting from 1 keeps 0 free to mean that nothing was found.
  for (int i = 1; i <= nbmax_EnumTypeCalcul; ++i)
    if (nom == types_calcul[i - 1].nom || nom == types_calcul[i - 1].nom_majuscule)
      return i;
  if (nom == nom_long_informations)
    return informations;
  return 0;
}
}  // namespace

// Uses the same search as Id_nom_TypeCalcul, so a word accepted here can be converted without
// stopping the run.
bool Existe_nom_TypeCalcul(const std::string& nom_TypeCalcul) { return ChercheTypeCalcul(nom_TypeCalcul) != 0; }

EnumTypeCalcul Id_nom_TypeCalcul(const std::string& nom_TypeCalcul)
{
  const int i = ChercheTypeCalcul(nom_TypeCalcul);
  if (i != 0)
    return static_cast<EnumTypeCalcul>(i);
  std::cout << "\nErreur : nom de type de calcul inconnu !\n"
            << " nom_TypeCalcul = " << nom_TypeCalcul << "\n"
            << "Id_nom_TypeCalcul (string& nom_TypeCalcul) ";
  // No return follows, so the function relies on Sortie not coming back.
  Sortie(1);
}

Enum_evolution_temporelle Evolution_temporelle_du_calcul(const EnumTypeCalcul id_TypeCalcul)
{
  if (!ValideTypeCalcul(id_TypeCalcul))
  {
    std::cout << "\nErreur : valeur incorrecte du type EnumTypeCalcul !\n"
              << "Enum_evolution_temporelle Evolution_temporelle_du_calcul(const "
                 "EnumTypeCalcul id_TypeCalcul)";
    Sortie(1);
  }
  return types_calcul[id_TypeCalcul - 1].evolution;
}

// Not the opposite of DynamiqueExplicite: both are false for values 10 to 13, such as
// informations.
bool Implicite(const EnumTypeCalcul id_TypeCalcul)
{
  if (!ValideTypeCalcul(id_TypeCalcul))
    ErreurPredicat(id_TypeCalcul);
  return types_calcul[id_TypeCalcul - 1].implicite;
}

bool DynamiqueExplicite(const EnumTypeCalcul id_TypeCalcul)
{
  if (!ValideTypeCalcul(id_TypeCalcul))
    ErreurPredicat(id_TypeCalcul);
  return types_calcul[id_TypeCalcul - 1].dynamique_explicite;
}

std::ostream& operator<<(std::ostream& sort, const EnumTypeCalcul& a)
{
  // The blank separates the name from whatever is written next, so that operator>> can read it
  // back as one word.
  sort << Nom_TypeCalcul(a) << " ";
  return sort;
}

std::istream& operator>>(std::istream& entree, EnumTypeCalcul& a)
{
  std::string mot;
  entree >> mot;
  a = Id_nom_TypeCalcul(mot);
  return entree;
}
