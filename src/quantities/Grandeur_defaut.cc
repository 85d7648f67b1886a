/*
 * Gives the placeholder value its reactions to the generic quantity interface. Assignment from a
 * real value and the arithmetic operators end the run through Sortie, while queries, zeroing and
 * text methods print a message on standard output and return. No state is held, so nothing depends
 * on call order.
 */
#include "quantities/Grandeur_defaut.h"

#include <iostream>

#include "frame/Sortie.h"

namespace {

// Marked noreturn so that the operators below, which return a reference, can end with this call
// and no return statement.
[[noreturn]] void NonPermise(const char* ou)
{
  std::cout << "\n operation non permise pour une grandeur par defaut !!! " << ou;
  Sortie(1);
}

void Avertit(const char* ou)
{
  std::cout << "\n erreur! grandeur par defaut: TypeQuelconque::Grandeur::Grandeur_defaut" << ou;
}

}  // namespace

TypeQuelconque::Grandeur& Grandeur_defaut::operator=(const TypeQuelconque::Grandeur& a)
{
  // The test relies on the two type codes, not on the C++ class: both must match those a default
  // value reports.
  if (a.Type_grandeurAssocie() != RIEN_TYPEGRANDEUR || a.Type_structure_grandeurAssocie() != TYPE_SIMPLE)
  {
    std::cout << "\n erreur a l'affectation: type de l'objet: "
              << "\n Grandeur_defaut::operator = (..";
    Sortie(1);
  }
  return *this;
}

void Grandeur_defaut::Affectation_numerique(const TypeQuelconque::Grandeur&)
{
  NonPermise("\n Grandeur_defaut::Affectation_numerique(.. ");
}

TypeQuelconque::Grandeur& Grandeur_defaut::operator+=(const TypeQuelconque::Grandeur&)
{
  NonPermise("\n Grandeur_defaut::operator+= (.. ");
}

TypeQuelconque::Grandeur& Grandeur_defaut::operator-=(const TypeQuelconque::Grandeur&)
{
  NonPermise("\n Grandeur_defaut::operator-= (.. ");
}

TypeQuelconque::Grandeur& Grandeur_defaut::operator*=(double) { NonPermise("\n Grandeur_defaut::operator*= (.. "); }

TypeQuelconque::Grandeur& Grandeur_defaut::operator/=(double) { NonPermise("\n Grandeur_defaut::operator/= (.. "); }

double Grandeur_defaut::GrandeurNumOrdre(int) const
{
  Avertit("\n GrandeurNumOrdre(..");
  // A neutral result, since the caller goes on after the message.
  return 0.;
}

void Grandeur_defaut::Change_GrandeurNumOrdre(int, const double&)
{
  std::cout << "\n erreur! grandeur par defaut: TypeQuelconque::Grandeur::Change_GrandeurNumOrdre"
            << "\n GrandeurNumOrdre(..";
}

int Grandeur_defaut::NbMaxiNumeroOrdre() const
{
  Avertit("\n NbMaxiNumeroOrdre(..");
  // With 0 as the highest number, a loop from 1 to this bound does not run.
  return 0;
}

void Grandeur_defaut::Grandeur_brut(std::ostream&, int) const { Avertit("\n Grandeur_brut(.."); }

void Grandeur_defaut::InitParDefaut() { Avertit("\n InitParDefaut()"); }

void Grandeur_defaut::Ecriture_grandeur(std::ostream&) const
{
  // The message goes to std::cout and not to the stream received, whose content is left untouched.
  std::cout << "\n erreur! grandeur par defaut: TypeQuelconque::Grandeur::Grandeur_defaut"
            << "\n ostream & operator << (..";
}

void Grandeur_defaut::Lecture_grandeur(std::istream&)
{
  std::cout << "\n erreur! grandeur par defaut: Grandeur_defaut::TypeQuelconque::Grandeur"
            << "\n istream & operator >> (..";
}
