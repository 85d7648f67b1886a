/*
 * Reads the values of a load from the data records, and saves and restores them for a restart.
 * Lecture looks for a keyword in the filtered record: without one, Lecture_bloc_verifiee reads a
 * fixed number of components and scalars, given as numbers or names; with champ_de_valeurs:, a
 * list of numbers of free length is gathered, over several records if need be. Both paths use the
 * word stream of UtilLecture and leave it where the values end, so that the options' reading in
 * BlocCharge goes on from there. The champ flag tells the two forms apart and is part of the
 * restart data.
 */
#include "blocks/BlocScalVecTypeCharge.h"

#include <iostream>
#include <list>
#include <sstream>

#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/UtilLecture.h"
#include "frame/Util_chaines.h"

namespace {

// A word read where a number is expected; anything else is a reading error.
double Reel_verifie(std::istream& flot, UtilLecture& entreePrinc, const std::string& message)
{
  std::string mot;
  flot >> mot;
  // The fail test catches a record that ends before the expected number.
  if (flot.fail() || !isNumeric(mot.c_str(), 10))
  {
    std::cout << "\n erreur en lecture d'un nombre, on a lu: \"" << mot << "\" \n";
    entreePrinc.MessageBuffer(message);
    throw UtilLecture::ErrNouvelleDonnee(-1);
  }
  return ChangeReel(mot);
}

// A name after "nom_Xi_" or "nom_VAL_"; a missing one is a reading error.
std::string Nom_lu(std::istream& flot, UtilLecture& entreePrinc, const std::string& message)
{
  std::string nom;
  flot >> nom;
  if (flot.fail() || nom.empty())
  {
    std::cout << "\n erreur en lecture: nom absent apres nom_Xi_ ou nom_VAL_ \n";
    entreePrinc.MessageBuffer(message);
    throw UtilLecture::ErrNouvelleDonnee(-1);
  }
  return nom;
}

}  // namespace

// The items come in a fixed order: DimVect() vectors of dim components, then DimVal() scalars. In
// 3D with one vector and one scalar, "nom_Xi_ f 0. 1. 5." gives noms(1)(1) = f, components 2 and 3
// equal to 0 and 1, and the scalar 5; a name not given stays "NULL".
void Lecture_bloc_verifiee(BlocGeneEtVecMultType& b, UtilLecture& entreePrinc, const std::string& message)
{
  std::istream& flot = *entreePrinc.flot_donnee;
  BlocGeneEtVecMultType lu(b);  // b is changed only once every item has been read
  lu.Lecture_entete(entreePrinc);
  const int dim = ParaGlob::Dimension();
  Tableau<Coordonnee> vects(b.DimVect(), Coordonnee(dim));
  Tableau<Tableau<std::string> > noms(b.DimVect(), Tableau<std::string>(dim, "NULL"));
  std::string mot;
  for (int i = 1; i <= vects.Taille(); ++i)
    for (int j = 1; j <= dim; ++j)
    {
      // The place is kept because a word other than the keyword must be read again, as a number,
      // by Reel_verifie. The clear comes before the seekg, which does nothing on a failed stream.
      const std::streampos debut = flot.tellg();
      flot >> mot;
      if (!flot.fail() && mot == "nom_Xi_")
        noms(i)(j) = Nom_lu(flot, entreePrinc, message);
      else
      {
        flot.clear();
        flot.seekg(debut);
        vects(i)(j) = Reel_verifie(flot, entreePrinc, message);
      }
    }
  std::list<double> vals;
  std::list<std::string> noms_val;
  for (int k = 1; k <= b.DimVal(); ++k)
  {
    const std::streampos debut = flot.tellg();
    flot >> mot;
    if (!flot.fail() && mot == "nom_VAL_")
    {
      noms_val.push_back(Nom_lu(flot, entreePrinc, message));
      // The 0. only holds the place, so that vals and noms_val keep one entry per scalar at the
      // same rank.
      vals.push_back(0.);
    }
    else
    {
      flot.clear();
      flot.seekg(debut);
      vals.push_back(Reel_verifie(flot, entreePrinc, message));
      noms_val.push_back("NULL");
    }
  }
  lu.Change_vect_coorpt(vects);
  lu.Change_ptnom_vect(noms);
  lu.Change_tab_val(vals);
  lu.Change_ptnom_val(noms_val);
  b = lu;
}

BlocScalVecTypeCharge::BlocScalVecTypeCharge() : BlocGeneEtVecMultType(0, 1), champ(0) {}

BlocScalVecTypeCharge::BlocScalVecTypeCharge(int n, int m) : BlocGeneEtVecMultType(n, m), champ(0) {}

void BlocScalVecTypeCharge::Lecture(UtilLecture& entreePrinc)
{
  if (entreePrinc.ligne_filtree.find("champ_de_valeurs:") != std::string::npos)
  {
    // Here the block is changed directly, so an exception further on leaves the new header in it;
    // a caller that needs the old state reads into a copy, as BlocCharge::Lecture does.
    Lecture_entete(entreePrinc);
    Lecture_champ_de_valeurs(entreePrinc);
    champ = 1;
  }
  else if (entreePrinc.ligne_filtree.find("champ_de_fonctions:") != std::string::npos)
    Lecture_champ_de_fonctions(entreePrinc);
  else
  {
    Lecture_bloc_verifiee(*this, entreePrinc, "** lecture d'une valeur de chargement **");
    champ = 0;
  }
}

void BlocScalVecTypeCharge::Lecture_champ_de_valeurs(UtilLecture& entreePrinc)
{
  const int dim = ParaGlob::Dimension();
  // Fixes the kind of item for the whole field: a block with vectors reads vectors only, its
  // scalars are not read here.
  const bool vecteurs = DimVect() != 0;
  std::list<Coordonnee> lvect;
  std::list<double> lval;
  const char* const message = "** lecture champ de chargement **";
  // The items of the current record; on a record that also closes the field they stop at
  // the first word that is not a number, which the options' reading takes over.
  const auto lit_enregistrement = [&](bool fermant) {
    std::istream& flot = *entreePrinc.flot_donnee;
    // Skipping blanks first makes trailing ones end the loop instead of starting an item that
    // would fail.
    while (!(flot >> std::ws).eof())
    {
      if (fermant)
      {
        const std::streampos debut = flot.tellg();
        std::string mot;
        flot >> mot;
        flot.clear();
        flot.seekg(debut);
        if (!isNumeric(mot.c_str(), 10))
          return;
      }
      // A scalar is read as a single component, so one loop serves both kinds. In 3D six numbers
      // make two vectors, while "1. 2. fin_champ_de_valeurs:" fails on the third component and
      // stops the run.
      Coordonnee v(vecteurs ? dim : 1);
      for (int j = 1; j <= v.Dimension(); ++j)
        flot >> v(j);
      if (flot.fail())
      {
        std::cout << "\n erreur de lecture inconnue  ";
        entreePrinc.MessageBuffer(message);
        std::cout << "\n BlocScalVecTypeCharge::Lecture_champ_de_valeurs(..." << std::endl;
        Sortie(1);
      }
      if (vecteurs)
        lvect.push_back(v);
      else
        lval.push_back(v(1));
    }
  };
  const auto range = [&]() {
    if (vecteurs)
      Change_vect_coorpt(lvect);
    else
      Change_tab_val(lval);
  };
  // the values written on the opening record, after the keyword, count as the others
  {
    std::istream& flot = *entreePrinc.flot_donnee;
    std::string mot;
    flot >> mot;
    // The search in Lecture also matches the keyword further along the record, or inside
    // "fin_champ_de_valeurs:"; this test requires it right after the header.
    if (mot != "champ_de_valeurs:")
    {
      std::cout << "\n erreur en lecture du champ de valeurs sur la reference " << NomRef()
                << " : on attendait champ_de_valeurs: et on a lu: \"" << mot << "\" \n";
      entreePrinc.MessageBuffer(message);
      throw UtilLecture::ErrNouvelleDonnee(-1);
    }
    const bool ferme = entreePrinc.ligne_filtree.find("fin_champ_de_valeurs:") != std::string::npos;
    lit_enregistrement(ferme);
    if (ferme)
    {
      range();
      return;
    }
  }
  // The opening record is used up, so the next one is loaded before the test. The loop ends with
  // the closing record current and none of its words read: the options on it are still to be
  // taken.
  entreePrinc.NouvelleDonnee();
  while (entreePrinc.ligne_filtree.find("fin_champ_de_valeurs:") == std::string::npos)
  {
    lit_enregistrement(false);
    entreePrinc.NouvelleDonnee();
  }
  range();
}

void BlocScalVecTypeCharge::Lecture_champ_de_fonctions(UtilLecture& entreePrinc)
{
  std::cout << "\n **** pour l'instant la methode : "
            << " BlocScalVecTypeCharge::Lecture_champ_de_fonctions(..."
            << " n'est pas implemente ! "
            << "\n un champ de fonctions (champ_de_fonctions:) ne peut pas etre utilise pour un chargement "
            << std::endl;
  entreePrinc.MessageBuffer("** lecture champ de chargement **");
  throw UtilLecture::ErrNouvelleDonnee(-1);
}

void BlocScalVecTypeCharge::Affiche() const
{
  BlocGeneEtVecMultType::Affiche();
  std::cout << "\n champ: " << champ << std::endl;
}

std::ostream& operator<<(std::ostream& sort, const BlocScalVecTypeCharge& a)
{
  sort << static_cast<const BlocGeneEtVecMultType&>(a);
  sort << "\n champ: " << a.champ << std::endl;
  return sort;
}

std::istream& operator>>(std::istream& ent, BlocScalVecTypeCharge& a)
{
  ent >> static_cast<BlocGeneEtVecMultType&>(a);
  std::string label;
  int champ = -1;
  ent >> label >> champ;
  // Comparing the label with the one operator<< writes detects a stream that has lost its place;
  // a.champ is set only after the check.
  if (!ent || label != "champ:" || (champ != 0 && champ != 1))
  {
    std::cout << "\n *** erreur en lecture du type de champ d'une valeur de chargement, lu: " << label << " "
              << champ << "\n operator >> (istream & ent, BlocScalVecTypeCharge & a)";
    Sortie(1);
  }
  a.champ = champ;
  return ent;
}
