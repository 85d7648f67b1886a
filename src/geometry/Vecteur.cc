#include "geometry/Vecteur.h"

#include <cmath>
#include <iomanip>
#include <iostream>
#include <string>
#include <vector>

#include "Resolin/sparse/MV_Vector.h"
#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "frame/Sortie.h"
#include "frame/Util_chaines.h"
#include "geometry/Coordonnee.h"
#include "geometry/CoordonneeB.h"
#include "geometry/CoordonneeH.h"
#include "geometry/CoordonneeLecture.h"
#include "geometry/Sqr.h"

namespace {

[[noreturn]] void TaillesNonEgales(const char* ligne)
{
  std::cout << "\nErreur : tailles non egales !\n" << ligne;
  Sortie(1);
}

[[noreturn]] void VueNonModifiable(const char* titre, const char* ligne)
{
  std::cout << titre << " il s'agit d'un vecteur particulier qui ne gere pas sa propre memoire "
            << " on ne peut pas modifier la place memoire !! " << ligne;
  Sortie(1);
}

}  // namespace

void Vecteur::Alloue(int n)
{
  taille = n;
  v = (n > 0) ? new double[n]() : nullptr;
}

Vecteur::Vecteur() = default;

Vecteur::Vecteur(int n)
{
  if (n < 0)
  {
    std::cout << "\nErreur : taille invalide !\n" << "VECTEUR::VECTEUR (int ) \n";
    Sortie(1);
  }
  Alloue(n);
}

Vecteur::Vecteur(int n, double val)
{
  if (n < 0)
  {
    std::cout << "\nErreur : taille invalide !\n" << "VECTEUR::VECTEUR (int ,double ) \n";
    Sortie(1);
  }
  Alloue(n);
  for (int i = 0; i < n; ++i) v[i] = val;
}

Vecteur::Vecteur(int n, const double* vec)
{
  if (n < 0)
  {
    std::cout << "\nErreur : taille invalide ! n= " << n << "\n" << "VECTEUR::VECTEUR (int ,double* ) \n";
    Sortie(1);
  }
  Alloue(n);
  for (int i = 0; i < n; ++i) v[i] = vec[i];
}

Vecteur::Vecteur(int n, double* vec, bool) : memoire(false)
{
  if (n < 0)
  {
    std::cout << "\nErreur : taille invalide ! n= " << n << "\n"
              << "VECTEUR::VECTEUR (int n,double* vec,bool memoi) \n";
    Sortie(1);
  }
  taille = n;
  v = vec;
}

Vecteur::Vecteur(const MV_Vector<double>& mv)
{
  Alloue(mv.size());
  for (int i = 0; i < taille; ++i) v[i] = mv(i);
}

Vecteur::Vecteur(const Vecteur& a) : memoire(a.memoire)
{
  if (!a.memoire)
  {
    taille = a.taille;
    v = a.v;
    return;
  }
  Alloue(a.taille);
  for (int i = 0; i < taille; ++i) v[i] = a.v[i];
}

Vecteur::Vecteur(Vecteur&& a) noexcept : taille(a.taille), v(a.v), memoire(a.memoire)
{
  a.taille = 0;
  a.v = nullptr;
  a.memoire = true;
}

Vecteur::~Vecteur()
{
  if (!memoire) return;
  if (taille == 0 && v != nullptr)
  {
    // never throw from a destructor: report and leave the block
    std::cout << "\nErreur de liberation de la place memoire\n" << "VECTEUR::LIBERE () \n";
    return;
  }
  delete[] v;
}

void Vecteur::Libere()
{
  if (!memoire)
  {
    std::cout << "\n*** Erreur de liberation de la place memoire\n";
    VueNonModifiable("", "VECTEUR::LIBERE () \n");
  }
  if (taille == 0 && v != nullptr)
  {
    std::cout << "\nErreur de liberation de la place memoire\n" << "VECTEUR::LIBERE () \n";
    Sortie(1);
  }
  delete[] v;
  v = nullptr;
  taille = 0;
}

void Vecteur::Change_taille(int n)
{
  if (n == taille) return;
  if (!memoire)
    VueNonModifiable("\n*** Erreur de changement de taille \n", "Vecteur::Change_taille (... \n");
  if (n < 0)
  {
    std::cout << "\nErreur : taille invalide !\n" << "VECTEUR::CHANGE_TAILLE (int ) \n";
    Sortie(1);
  }
  double* nouveau = (n > 0) ? new double[n]() : nullptr;
  const int commun = (n < taille) ? n : taille;
  for (int i = 0; i < commun; ++i) nouveau[i] = v[i];
  delete[] v;
  v = nouveau;
  taille = n;
}

void Vecteur::Change_taille(int n, const double& val)
{
  if (n == taille)
  {
    for (int i = 0; i < taille; ++i) v[i] = val;
    return;
  }
  if (!memoire)
    VueNonModifiable("\n*** Erreur de changement de taille \n", "Vecteur::Change_taille (... \n");
  if (n < 0)
  {
    std::cout << "\nErreur : taille demandee=" << n << " invalide !\n"
              << "VECTEUR::CHANGE_TAILLE (int,const double& val_init ) \n";
    Sortie(1);
  }
  const double x = val;  // val may be one of our own components
  delete[] v;
  Alloue(n);
  for (int i = 0; i < n; ++i) v[i] = x;
}

Vecteur& Vecteur::operator=(const Vecteur& a)
{
  if (this == &a) return *this;
  if (taille != a.taille)
  {
    // a view never changes its storage, even an empty view on no storage
    if (!memoire)
    {
      std::cout << "\n*** Erreur de liberation de la place memoire\n";
      VueNonModifiable("", "VECTEUR::LIBERE () \n");
    }
    if (v != nullptr) Libere();
    Alloue(a.taille);
  }
  for (int i = 0; i < taille; ++i) v[i] = a.v[i];
  return *this;
}

Vecteur& Vecteur::operator=(const MV_Vector<double>& mv)
{
  if (taille != mv.size())
  {
    if (!memoire)
    {
      std::cout << "\n*** Erreur de liberation de la place memoire\n";
      VueNonModifiable("", "VECTEUR::LIBERE () \n");
    }
    if (v != nullptr) Libere();
    Alloue(mv.size());
  }
  for (int i = 0; i < taille; ++i) v[i] = mv(i);
  return *this;
}

void Vecteur::ComposanteInexistante()
{
  std::cout << "\nErreur : composante inexistante !\n" << "VECTEUR::OPERATOR() (int ) \n";
  Sortie(1);
}

Vecteur Vecteur::operator+(const Vecteur& a) const
{
  if (taille != a.taille) TaillesNonEgales("VECTEUR::OPERATOR+ (Vecteur ) \n");
  Vecteur r(taille);
  for (int i = 0; i < taille; ++i) r.v[i] = v[i] + a.v[i];
  return r;
}

Vecteur Vecteur::operator-(const Vecteur& a) const
{
  if (taille != a.taille) TaillesNonEgales("VECTEUR::OPERATOR- (Vecteur ) \n");
  Vecteur r(taille);
  for (int i = 0; i < taille; ++i) r.v[i] = v[i] - a.v[i];
  return r;
}

Vecteur Vecteur::operator-() const
{
  Vecteur r(taille);
  for (int i = 0; i < taille; ++i) r.v[i] = -v[i];
  return r;
}

void Vecteur::operator+=(const Vecteur& a)
{
  if (taille != a.taille) TaillesNonEgales("VECTEUR::OPERATOR+= (Vecteur ) \n");
  for (int i = 0; i < taille; ++i) v[i] += a.v[i];
}

void Vecteur::operator-=(const Vecteur& a)
{
  if (taille != a.taille) TaillesNonEgales("VECTEUR::OPERATOR-= (Vecteur ) \n");
  for (int i = 0; i < taille; ++i) v[i] -= a.v[i];
}

double Vecteur::Prod_scal(const Vecteur& a) const
{
  if (taille != a.taille) TaillesNonEgales("VECTEUR::PROD_SCAL (Vecteur ) \n");
  double s = 0.;
  for (int i = 0; i < taille; ++i) s += v[i] * a.v[i];
  return s;
}

Vecteur Vecteur::operator*(double val) const
{
  if (taille == 0)
  {
    std::cout << "\nErreur : taille nulle !\n" << "VECTEUR::OPERATOR* (double ) \n";
    Sortie(1);
  }
  Vecteur r(taille);
  for (int i = 0; i < taille; ++i) r.v[i] = v[i] * val;
  return r;
}

Vecteur operator*(double val, const Vecteur& a) { return a * val; }

void Vecteur::operator*=(double val)
{
  for (int i = 0; i < taille; ++i) v[i] *= val;
}

Vecteur Vecteur::operator/(double val) const
{
  if (taille == 0 || val == 0.)
  {
    std::cout << "\nErreur : taille nulle ou division par zero !\n" << "VECTEUR::OPERATOR/ (double ) \n";
    Sortie(1);
  }
  Vecteur r(taille);
  for (int i = 0; i < taille; ++i) r.v[i] = v[i] / val;
  return r;
}

void Vecteur::operator/=(double val)
{
  if (taille == 0 || val == 0.)
  {
    std::cout << "\nErreur : taille nulle ou division par zero !\n" << "VECTEUR::OPERATOR/ (double ) \n";
    Sortie(1);
  }
  for (int i = 0; i < taille; ++i) v[i] /= val;
}

bool Vecteur::operator==(const Vecteur& a) const
{
  if (taille != a.taille) return false;
  for (int i = 0; i < taille; ++i)
    if (!(v[i] == a.v[i])) return false;
  return true;
}

void Vecteur::Prod_ii(const Vecteur& A, Vecteur& P) const
{
  if (taille != A.taille)
  {
    std::cout << "\nErreur : la taille de this (" << taille << ") est differente"
              << " de celle de A (" << A.taille << " la methode Prod_ii ne peut s'effectuer !\n"
              << "Vecteur::Prod_ii(const Vecteur& A, Vecteur& P) \n";
    Sortie(1);
  }
  if (P.taille != taille) P.Change_taille(taille);
  for (int i = 0; i < taille; ++i) P.v[i] = v[i] * A.v[i];
}

double Vecteur::Norme() const
{
  double s = 0.;
  for (int i = 0; i < taille; ++i) s += v[i] * v[i];
  return std::sqrt(s);
}

Vecteur& Vecteur::Normer()
{
  *this /= Norme();
  return *this;
}

double Vecteur::Max_val_abs() const
{
  int i;
  return Max_val_abs(i);
}

double Vecteur::Max_val_abs(int& i) const
{
  i = 0;
  double m = 0.;
  for (int k = 0; k < taille; ++k)
  {
    const double d = Dabs(v[k]);
    if (i == 0 || d > m)
    {
      m = d;
      i = k + 1;
    }
  }
  return m;
}

double Vecteur::Max_val_abs_signe() const
{
  int i;
  return Max_val_abs_signe(i);
}

double Vecteur::Max_val_abs_signe(int& i) const
{
  Max_val_abs(i);
  return (i == 0) ? 0. : v[i - 1];
}

double Vecteur::Somme() const
{
  double s = 0.;
  for (int i = 0; i < taille; ++i) s += v[i];
  return s;
}

double Vecteur::SommeAbs() const
{
  double s = 0.;
  for (int i = 0; i < taille; ++i) s += Dabs(v[i]);
  return s;
}

double Vecteur::Moyenne() const { return (taille == 0) ? 0. : Somme() / taille; }

void Vecteur::Zero()
{
  for (int i = 0; i < taille; ++i) v[i] = 0.;
}

void Vecteur::Inita(double x)
{
  for (int i = 0; i < taille; ++i) v[i] = x;
}

Coordonnee Vecteur::MinMaxMoy(bool affiche) const
{
  if (taille == 0)
  {
    if (affiche)
      std::cout << "\n vecteur a " << taille << " composante: min= " << 0 << ", max= " << 0
                << ", moy des |(i)| " << 0 << std::flush;
    return Coordonnee(0., 0., 0.);
  }
  double mini = ConstMath::tresgrand, maxi = -ConstMath::tresgrand, moy = 0.;
  for (int i = 0; i < taille; ++i)
  {
    if (v[i] < mini) mini = v[i];
    if (v[i] > maxi) maxi = v[i];
    moy += Dabs(v[i]);
  }
  moy /= taille;
  if (affiche)
    std::cout << "\n vecteur a " << taille << " composantes: min= " << mini << ", max= " << maxi
              << ", moy des |(i)| " << moy << std::flush;
  return Coordonnee(mini, maxi, moy);
}

Coordonnee Vecteur::Coordo() const
{
  switch (taille)
  {
    case 0: return Coordonnee();
    case 1: return Coordonnee(v[0]);
    case 2: return Coordonnee(v[0], v[1]);
    case 3: return Coordonnee(v[0], v[1], v[2]);
    default: return Coordonnee(taille);  // refused by the point
  }
}

CoordonneeH Vecteur::CoordoH() const
{
  switch (taille)
  {
    case 0: return CoordonneeH();
    case 1: return CoordonneeH(v[0]);
    case 2: return CoordonneeH(v[0], v[1]);
    case 3: return CoordonneeH(v[0], v[1], v[2]);
    default: return CoordonneeH(taille);  // refused by the point
  }
}

CoordonneeB Vecteur::CoordoB() const
{
  switch (taille)
  {
    case 0: return CoordonneeB();
    case 1: return CoordonneeB(v[0]);
    case 2: return CoordonneeB(v[0], v[1]);
    case 3: return CoordonneeB(v[0], v[1], v[2]);
    default: return CoordonneeB(taille);  // refused by the point
  }
}

void Vecteur::Egale_une_partie_de(const Vecteur& vec, int indice)
{
  if (indice < 1 || indice + taille - 1 > vec.taille)
  {
    std::cout << "\nErreur, affectation impossible: indice= " << indice << " vec.Taille()= " << vec.taille
              << " (*this).Taille()= " << taille << " !\n"
              << "Vecteur::Egale_une_partie_de(const Vecteur& vec,int indice)\n";
    Sortie(1);
  }
  for (int i = 0; i < taille; ++i) v[i] = vec.v[indice - 1 + i];
}

void Vecteur::Une_partie_egale(int indice, const Vecteur& vec)
{
  if (indice < 1 || indice + vec.taille - 1 > taille)
  {
    std::cout << "\nErreur, affectation impossible: indice= " << indice << " vec.Taille()= " << vec.taille
              << " (*this).Taille()= " << taille << " !\n"
              << "Vecteur::Une_partie_egale(int indice, const Vecteur& vec)\n";
    Sortie(1);
  }
  for (int i = 0; i < vec.taille; ++i) v[indice - 1 + i] = vec.v[i];
}

MV_Vector<double>* Vecteur::Nouveau_MV_Vector_double()
{
  return new MV_Vector<double>(v, taille, MV_Vector_::ref);
}

const MV_Vector<double>* Vecteur::Nouveau_MV_Vector_double_const() const
{
  return new MV_Vector<double>(v, taille, MV_Vector_::ref);
}

MV_Vector<double> Vecteur::MV_vecteur_double() { return MV_Vector<double>(v, taille, MV_Vector_::ref); }

const MV_Vector<double> Vecteur::MV_vecteur_double() const
{
  return MV_Vector<double>(v, taille, MV_Vector_::ref);
}

void Vecteur::Ecrit(std::ostream& s) const
{
  s << "Vecteur  taille= " << taille << " ";
  for (int i = 0; i < taille; ++i) s << std::setprecision(ParaGlob::NbdigdoCA()) << v[i] << " ";
}

void Vecteur::Lecture(std::istream& s)
{
  std::string mot;
  s >> mot;
  if (mot != "Vecteur") SortieMotInattendu(mot, "Vecteur");
  int n = 0;
  s >> mot >> n;
  if (!s || n < 0)
  {
    std::cout << "\n erreur en lecture d'un Vecteur, la taille lue n'est pas valide "
              << "\n Vecteur::Lecture(istream & ent) \n";
    Sortie(1);
  }
  // a view of another size refuses here, before anything is read
  if (!memoire && n != taille) Change_taille(n);
  // The components are read before the vector is sized: a damaged size stops at the
  // first missing component instead of sizing a block the stream does not fill.
  std::vector<double> lus;
  lus.reserve(n < 4096 ? n : 4096);
  std::string lu;
  for (int i = 1; i <= n; ++i)
  {
    double x = 0.;
    if (!CoordonneeLecture::LitReel(s, lu, x))
    {
      std::cout << "\n erreur en lecture d'un Vecteur de taille " << n << ", la composante " << i
                << (lu.empty() ? std::string(" manque ") : " n'est pas un reel fini: " + lu + " ")
                << "\n Vecteur::Lecture(istream & ent) \n";
      Sortie(1);
    }
    lus.push_back(x);
  }
  if (n != taille) Change_taille(n);
  for (int i = 0; i < n; ++i) v[i] = lus[static_cast<size_t>(i)];
}

std::ostream& operator<<(std::ostream& s, const Vecteur& a)
{
  a.Ecrit(s);
  return s;
}

std::istream& operator>>(std::istream& s, Vecteur& a)
{
  a.Lecture(s);
  return s;
}

void Vecteur::Affiche() const
{
  std::cout << "\nTaille du vecteur : " << taille << " .\n" << "Composante(s) :\n\t{  ";
  for (int i = 0; i < taille; ++i) std::cout << v[i] << "  ";
  std::cout << "}\n" << std::endl;
}

void Vecteur::Affiche(int first, int last, int pas, int nd) const
{
  // a step below 1 would never reach the last component
  if (pas < 1) pas = 1;
  std::cout << "\nTaille du vecteur : " << taille << " .\n" << "Composante(s) :\n\t{  ";
  for (int i = first; i <= last; i += pas)
    std::cout << std::setw(nd) << std::setprecision(nd) << (*this)(i) << " ";
  std::cout << "}\n" << std::endl;
}

void Vecteur::Affichage_ecran(const std::string& titre) const
{
  std::cout << "\n --- " << titre << " -----"
            << "\n voulez-vous afficher le vecteur ? (o ou n(defaut)) ";
  if (lect_return_defaut(false, "n") != "o") return;
  std::cout << "\n parametre d'affichage par defaut (tout le vecteur) ? (o ou n(defaut))  ";
  int premier = 1, dernier = taille, pas = 1, nd = 14;
  if (lect_return_defaut(false, "n") != "o")
  {
    bool correct = true;
    try
    {
      std::cout << "\n a partir de quel numero de composante ? (1) ";
      premier = static_cast<int>(lect_double());
      std::cout << " jusqu'a quel numero de composante ? (" << taille << ")  ";
      dernier = static_cast<int>(lect_double());
      std::cout << " par pas de ? (1) ";
      pas = static_cast<int>(lect_double());
      std::cout << "\n nombre de diggit ? (14) ";
      nd = static_cast<int>(lect_double());
      // bounds kept inside the vector; a step or a digit count out of range is refused
      if (taille == 0)
      {
        premier = 1;
        dernier = 0;
      }
      else
      {
        premier = (premier < 1) ? 1 : ((premier > taille) ? taille : premier);
        dernier = (dernier < 1) ? 1 : ((dernier > taille) ? taille : dernier);
      }
      if (pas < 1 || nd < 1 || nd > 17) correct = false;
    }
    catch (...)
    {
      RelanceSiSortie(false);
      correct = false;
    }
    if (!correct)
    {
      std::cout << "\n Erreur sur l'entree des donnee !!, on prend les valeurs par defaut ";
      premier = 1;
      dernier = taille;
      pas = 1;
      nd = 14;
    }
  }
  Affiche(premier, dernier, pas, nd);
  std::cout << "\n entrez une lettre pour continuer ? ";
  // a non-empty line, or the end of the input
  while (lect_chaine().empty() && std::cin.good())
  {
  }
}
