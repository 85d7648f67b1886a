#include "quantities/TypeQuelconque.h"

#include <iostream>

#include "frame/Sortie.h"

TypeQuelconque::Grandeur& TypeQuelconque::Grandeur::operator=(const Grandeur&)
{
  std::cout << "\n erreur: cette fonction ne doit pas etre utilisee ?? "
            << "\n TypeQuelconque::Grandeur & TypeQuelconque::Grandeur::operator=(TypeQuelconque::Grandeur const&)"
            << "\n fichier TypeQuelconqueParticulier ";
  Sortie(1);
}

std::ostream& operator<<(std::ostream& sort, const TypeQuelconque::Grandeur& a)
{
  a.Ecriture_grandeur(sort);
  return sort;
}

std::istream& operator>>(std::istream& ent, TypeQuelconque::Grandeur& a)
{
  a.Lecture_grandeur(ent);
  return ent;
}

void TypeQuelconque::Verif_type(const Grandeur& g) const
{
  if (g.Type_grandeurAssocie() != ident.TypeDeGrandeurTG())
  {
    std::cout << "\n erreur , le type de la grandeur associe: " << NomTypeGrandeur(g.Type_grandeurAssocie())
              << " n'est pas identique au type quelconque transmis !! " << ident;
    Sortie(1);
  }
}

TypeQuelconque::TypeQuelconque(const TypeQuelconque_enum_etendu& id, Enum_ddl d, const Grandeur& g)
    : ident(id), enu_ddl(d), grandeur(nullptr), actif(true)
{
  Verif_type(g);
  grandeur = g.New_idem_grandeur();
}

TypeQuelconque::TypeQuelconque(EnumTypeQuelconque e, Enum_ddl d, const Grandeur& g)
    : ident(e, "-"), enu_ddl(d), grandeur(nullptr), actif(true)
{
  Verif_type(g);
  grandeur = g.New_idem_grandeur();
}

TypeQuelconque::TypeQuelconque(const TypeQuelconque_enum_etendu& id)
    : ident(id), enu_ddl(NU_DDL), grandeur(nullptr), actif(true)
{
}

TypeQuelconque::TypeQuelconque(const TypeQuelconque& a)
    : ident(a.ident), enu_ddl(a.enu_ddl), grandeur(a.grandeur ? a.grandeur->New_idem_grandeur() : nullptr),
      actif(a.actif)
{
}

TypeQuelconque::~TypeQuelconque() { delete grandeur; }

void TypeQuelconque::Gestion_erreur() const
{
  if (grandeur == nullptr)
  {
    std::cout << "\n erreur dans l'utilisation d'une fonction de TypeQuelconque, la grandeur associee"
              << " n'est pas defini, d'ou pb !!"
              << "\n TypeQuelconque::Gestion_erreur()";
    Sortie(1);
  }
}

double TypeQuelconque::GrandeurNumOrdre(int n) const
{
  Gestion_erreur();
  return grandeur->GrandeurNumOrdre(n);
}

int TypeQuelconque::NbMaxiNumeroOrdre() const
{
  Gestion_erreur();
  return grandeur->NbMaxiNumeroOrdre();
}

void TypeQuelconque::Grandeur_brut(std::ostream& sort, int nbcar) const
{
  Gestion_erreur();
  grandeur->Grandeur_brut(sort, nbcar);
}
