#include "elements/LesChargeExtSurElement.h"

#include <iostream>
#include <string>

#include "frame/ParaGlob.h"
#include "frame/Sortie.h"

// ------------------------------------------------------------------ point values

Pression_appliquee::Pression_appliquee() : press(0.), P(ParaGlob::Dimension()) {}

void Pression_appliquee::Zero()
{
  press = 0.;
  P.Zero();
}

std::ostream& operator<<(std::ostream& sort, const Pression_appliquee& a)
{
  sort << " Press " << a.press << " " << " P " << a.P << " ";
  return sort;
}

std::istream& operator>>(std::istream& ent, Pression_appliquee& a)
{
  std::string mot;
  ent >> mot >> a.press >> mot >> a.P;
  return ent;
}

Force_hydroDyna::Force_hydroDyna()
    : F_n(ParaGlob::Dimension()), F_t(ParaGlob::Dimension()), T(ParaGlob::Dimension())
{
}

void Force_hydroDyna::Zero()
{
  F_n.Zero();
  F_t.Zero();
  T.Zero();
}

std::ostream& operator<<(std::ostream& sort, const Force_hydroDyna& a)
{
  sort << " F_n " << a.F_n << " F_t " << a.F_t << " T " << a.T << " ";
  return sort;
}

std::istream& operator>>(std::istream& ent, Force_hydroDyna& a)
{
  std::string mot;
  ent >> mot >> a.F_n >> mot >> a.F_t >> mot >> a.T;
  return ent;
}

// ------------------------------------------------------------------ the record

namespace {

template <class T>
std::unique_ptr<T> Copie(const std::unique_ptr<T>& t)
{
  return t ? std::make_unique<T>(*t) : nullptr;
}

// Absent in the source releases; present in both assigns; present in the source only copies.
template <class T>
void Affecte(std::unique_ptr<T>& cible, const std::unique_ptr<T>& source)
{
  if (!source)
    cible.reset();
  else if (cible)
    *cible = *source;
  else
    cible = std::make_unique<T>(*source);
}

template <class U>
void Zero_table(Tableau<Tableau<U> >* t)
{
  if (t == nullptr) return;
  for (int i = 1; i <= t->Taille(); ++i)
  {
    Tableau<U>& l = (*t)(i);
    for (int p = 1; p <= l.Taille(); ++p)
      l(p).Zero();
  }
}

template <class T>
void Change_taille_table(std::unique_ptr<T>& t, int n)
{
  if (!t)
    t = std::make_unique<T>(n);
  else
    t->Change_taille(n);
}

template <class T>
void Ecrit_table(std::ostream& sort, const char* label, const std::unique_ptr<T>& t)
{
  sort << label;
  if (!t)
    sort << " 0 ";
  else
    sort << t->Taille() << " " << *t;
}

template <class T>
void Lit_table(std::istream& ent, std::unique_ptr<T>& t)
{
  std::string label;
  int n = 0;
  ent >> label >> n;
  if (n == 0)
  {
    t.reset();
    return;
  }
  Change_taille_table(t, n);
  ent >> *t;
}

}  // namespace

LesChargeExtSurElement::LesChargeExtSurElement(const LesChargeExtSurElement& a)
    : lesPressionsExternes(Copie(a.lesPressionsExternes)),
      force_volume(Copie(a.force_volume)),
      lesEffortsDirFixe(Copie(a.lesEffortsDirFixe)),
      lesPressDir(Copie(a.lesPressDir)),
      lesHydroDyna(Copie(a.lesHydroDyna)),
      lesLineique(Copie(a.lesLineique)),
      lesLineiqueSuiveuse(Copie(a.lesLineiqueSuiveuse))
{
}

LesChargeExtSurElement& LesChargeExtSurElement::operator=(const LesChargeExtSurElement& a)
{
  if (this == &a) return *this;
  Affecte(lesPressionsExternes, a.lesPressionsExternes);
  Affecte(force_volume, a.force_volume);
  Affecte(lesEffortsDirFixe, a.lesEffortsDirFixe);
  Affecte(lesPressDir, a.lesPressDir);
  Affecte(lesHydroDyna, a.lesHydroDyna);
  Affecte(lesLineique, a.lesLineique);
  Affecte(lesLineiqueSuiveuse, a.lesLineiqueSuiveuse);
  return *this;
}

void LesChargeExtSurElement::Zero()
{
  Zero_table(lesPressionsExternes.get());
  if (force_volume)
    for (int p = 1; p <= force_volume->Taille(); ++p)
      (*force_volume)(p).Zero();
  Zero_table(lesEffortsDirFixe.get());
  Zero_table(lesPressDir.get());
  Zero_table(lesHydroDyna.get());
  Zero_table(lesLineique.get());
  Zero_table(lesLineiqueSuiveuse.get());
}

void LesChargeExtSurElement::LesPressionsExternes_Change_taille(int n) { Change_taille_table(lesPressionsExternes, n); }
void LesChargeExtSurElement::LesEffortsDirFixe_Change_taille(int n) { Change_taille_table(lesEffortsDirFixe, n); }
void LesChargeExtSurElement::LesPressDir_Change_taille(int n) { Change_taille_table(lesPressDir, n); }
void LesChargeExtSurElement::LesHydroDyna_Change_taille(int n) { Change_taille_table(lesHydroDyna, n); }
void LesChargeExtSurElement::LesLineique_Change_taille(int n) { Change_taille_table(lesLineique, n); }
void LesChargeExtSurElement::LesLineiqueSuiveuse_Change_taille(int n) { Change_taille_table(lesLineiqueSuiveuse, n); }

void LesChargeExtSurElement::Force_volume_Change_taille(int n)
{
  if (force_volume && force_volume->Taille() == n) return;
  auto t = std::make_unique<Tableau<Coordonnee> >(n, Coordonnee(ParaGlob::Dimension()));
  force_volume = std::move(t);
}

void LesChargeExtSurElement::Ecriture_base_info(std::ostream& sort, int) const { sort << *this; }

void LesChargeExtSurElement::Lecture_base_info(std::istream& ent, int) { ent >> *this; }

std::ostream& operator<<(std::ostream& sort, const LesChargeExtSurElement& a)
{
  sort << "\n LesChargeExtSurElement \n";
  Ecrit_table(sort, "Press: ", a.lesPressionsExternes);
  Ecrit_table(sort, "F_vol: ", a.force_volume);
  Ecrit_table(sort, "F_DirFixe: ", a.lesEffortsDirFixe);
  Ecrit_table(sort, "F_Dir: ", a.lesPressDir);
  Ecrit_table(sort, "F_HydroDyna: ", a.lesHydroDyna);
  Ecrit_table(sort, "F_lin: ", a.lesLineique);
  Ecrit_table(sort, "F_linSuiv: ", a.lesLineiqueSuiveuse);
  return sort;
}

std::istream& operator>>(std::istream& ent, LesChargeExtSurElement& a)
{
  std::string mot;
  ent >> mot;
  if (mot != "LesChargeExtSurElement")
  {
    std::cout << "\nErreur, en lecture d'une instance  LesChargeExtSurElement "
              << " on attendait LesChargeExtSurElement et on a lue: " << mot
              << "istream & operator >> (istream & entree, LesChargeExtSurElement & a)\n";
    Sortie(1);
  }
  Lit_table(ent, a.lesPressionsExternes);
  Lit_table(ent, a.force_volume);
  Lit_table(ent, a.lesEffortsDirFixe);
  Lit_table(ent, a.lesPressDir);
  Lit_table(ent, a.lesHydroDyna);
  Lit_table(ent, a.lesLineique);
  Lit_table(ent, a.lesLineiqueSuiveuse);
  return ent;
}
