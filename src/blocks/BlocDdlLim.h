#ifndef BLOCDDLLIM_H
#define BLOCDDLLIM_H

// A value block T with an optional mesh name: the block applies to references of the
// named mesh, or of the single or first mesh when there is no name.

#include <iostream>
#include <memory>
#include <sstream>
#include <string>

#include "containers/Tableau.h"
#include "frame/UtilLecture.h"

template <class T>
class BlocDdlLim : public T
{
 public:
  // Default block, no mesh name.
  BlocDdlLim() : T(), nom_maillage() {}
  // A copy of the block, no mesh name.
  explicit BlocDdlLim(const T& bloc) : T(bloc), nom_maillage() {}
  // A copy of the block, and a copy of the mesh name when nom_mail is not null.
  BlocDdlLim(const std::string* nom_mail, const T& bloc)
      : T(bloc), nom_maillage(nom_mail != nullptr ? new std::string(*nom_mail) : nullptr)
  {
  }
  BlocDdlLim(const BlocDdlLim& a)
      : T(a), nom_maillage(a.nom_maillage ? new std::string(*a.nom_maillage) : nullptr)
  {
  }
  BlocDdlLim& operator=(const BlocDdlLim& a)
  {
    if (this != &a)
    {
      T::operator=(a);
      nom_maillage.reset(a.nom_maillage ? new std::string(*a.nom_maillage) : nullptr);
    }
    return *this;
  }
  ~BlocDdlLim() = default;

  // The mesh name, null when none; owned by the block, valid as long as it.
  const std::string* NomMaillage() const { return nom_maillage.get(); }

  // "nom_mail=" and the mesh name when the record starts with them, then the block. A
  // "nom_mail=" further on belongs to the block's own data (a centre node, ...).
  void Lecture(UtilLecture& entreePrinc)
  {
    std::istream& flot = *entreePrinc.flot_donnee;
    const std::streampos debut = flot.tellg();
    std::string mot;
    if (debut != std::streampos(-1) && (flot >> mot) && mot == "nom_mail=")
    {
      std::string nom;
      flot >> nom;
      nom_maillage.reset(new std::string(nom));
    }
    else if (debut != std::streampos(-1))
    {
      flot.clear();
      flot.seekg(debut);
    }
    T::Lecture(entreePrinc);
  }
  // "\n nom_mail= " and the name, or "\n", then the block.
  void Affiche() const
  {
    if (nom_maillage)
      std::cout << "\n nom_mail= " << *nom_maillage;
    else
      std::cout << "\n";
    T::Affiche();
  }

  // Equal blocks with equal mesh names (or none on both sides).
  bool operator==(const BlocDdlLim& a) const
  {
    const bool memes_noms = (!nom_maillage && !a.nom_maillage) ||
                            (nom_maillage && a.nom_maillage && *nom_maillage == *a.nom_maillage);
    return memes_noms && T::operator==(a);
  }
  bool operator!=(const BlocDdlLim& a) const { return !(*this == a); }

  // Restart form: 1 and the mesh name, or 0; then the block.
  friend std::ostream& operator<<(std::ostream& sort, const BlocDdlLim& a)
  {
    if (a.nom_maillage)
    {
      TableauErreur::VerifieMot(*a.nom_maillage, "operator << (ostream & sort , const BlocDdlLim<T> & a)");
      sort << 1 << " " << *a.nom_maillage << " ";
    }
    else
      sort << 0 << " ";
    sort << static_cast<const T&>(a);
    return sort;
  }
  friend std::istream& operator>>(std::istream& ent, BlocDdlLim& a)
  {
    int drapeau = 0;
    ent >> drapeau;
    if (drapeau == 1)
    {
      std::string nom;
      ent >> nom;
      a.nom_maillage.reset(new std::string(nom));
    }
    else
      a.nom_maillage.reset();
    ent >> static_cast<T&>(a);
    return ent;
  }

 private:
  std::unique_ptr<std::string> nom_maillage;  // the mesh name, null when none (owned)
};

#endif
