// Factory of the multi-variable functions: one row per kind that has a class.

#include <iostream>

#include "frame/Sortie.h"
#include "functions/fonctions_nD/Fonction_nD.h"
#include "functions/fonctions_nD/F_nD_courbe1D.h"
#include "functions/fonctions_nD/Fonc_scal_combinees_nD.h"
#include "functions/fonctions_nD/Fonction_expression_litterale_nD.h"
#include "functions/fonctions_nD/Fonction_externe_nD.h"

namespace {

// One row ties a kind to two makers, one starting from a name and one from an existing function.
struct FabriqueFonction
{
  EnumFonction_nD type;
  Fonction_nD* (*nouvelle)(const std::string&);
  Fonction_nD* (*copie)(const Fonction_nD&);
};

template <class C>
Fonction_nD* Nouvelle(const std::string& nom)
{
  // The object is allocated with new and handed out as a raw pointer, so releasing it falls to
  // whoever receives it.
  return new C(nom);
}
template <class C>
Fonction_nD* Copie(const Fonction_nD& Co)
{
  // Co is seen as the base type, so each class C needs a constructor that accepts a const
  // Fonction_nD&; its own copy constructor would not match.
  return new C(Co);
}

#define KV_FONCTION(T, C) {T, &Nouvelle<C>, &Copie<C>}

const FabriqueFonction* TrouveFabrique(EnumFonction_nD type)
{
  static const FabriqueFonction table[] = {
      KV_FONCTION(FONCTION_EXPRESSION_LITTERALE_nD, Fonction_expression_litterale_nD),
      KV_FONCTION(FONCTION_COURBE1D, F_nD_courbe1D),
      KV_FONCTION(FONC_SCAL_COMBINEES_ND, Fonc_scal_combinees_nD),
      KV_FONCTION(FONCTION_EXTERNE_ND, Fonction_externe_nD),
  };
  // A kind without a row yields a null pointer, which both New_Fonction_nD overloads turn into a
  // refusal.
  for (const FabriqueFonction& f : table)
    if (f.type == type && f.nouvelle != nullptr)
      return &f;
  return nullptr;
}

#undef KV_FONCTION

[[noreturn]] void Refus(EnumFonction_nD type, const char* qui)
{
  if (type == FONCTION_EXTERNE_ND)
    std::cout << "\nErreur : la fonction externe " << Nom_Fonction_nD(type)
              << "n'est pas disponible dans cette version \n";
  else
  {
    std::cout << "\nErreur : valeur incorrecte du type de Fonction_nD : ";
    // The name is looked up just for values inside the enumeration; a value outside it is printed
    // as an integer.
    if (type >= FONCTION_EXPRESSION_LITTERALE_nD && type <= AUCUNE_FONCTION_nD)
      std::cout << Nom_Fonction_nD(type) << " ";
    else
      std::cout << static_cast<int>(type) << " ";
    std::cout << "\n";
  }
  std::cout << qui;
  Sortie(1);
}

}  // namespace

Fonction_nD* Fonction_nD::New_Fonction_nD(const std::string& nom, EnumFonction_nD type)
{
  const FabriqueFonction* f = TrouveFabrique(type);
  // Refus does not return, so f is not null on the next line.
  if (f == nullptr)
    Refus(type, "\n New_Fonction_nD(EnumFonction_nD typeFonction) \n");
  return f->nouvelle(nom);
}

Fonction_nD* Fonction_nD::New_Fonction_nD(const Fonction_nD& Co)
{
  // The kind is asked of the object, so a copy made through a base reference keeps its real class.
  const FabriqueFonction* f = TrouveFabrique(Co.Type_Fonction());
  if (f == nullptr)
    Refus(Co.Type_Fonction(), "\n New_Fonction_nD(const Fonction_nD& Co) \n");
  return f->copie(Co);
}

std::list<EnumFonction_nD> Fonction_nD::Liste_Fonction_disponible()
{
  // the kinds that have a class, in the order of their values
  std::list<EnumFonction_nD> liste;
  // A new kind has to be added here as well as in the table, or it will not be listed.
  for (EnumFonction_nD t : {FONCTION_EXPRESSION_LITTERALE_nD, FONCTION_COURBE1D, FONC_SCAL_COMBINEES_ND,
                            FONCTION_EXTERNE_ND})
    if (TrouveFabrique(t) != nullptr)
      liste.push_back(t);
  return liste;
}
