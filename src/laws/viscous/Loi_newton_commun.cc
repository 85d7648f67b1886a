/*
 * Holds what the Newtonian and power-law viscous laws share in one, two and three dimensions:
 * reading and saving the coefficients, then computing stress, tangent and dissipation. A
 * computation first refreshes mu and xn from their temperature curves, then turns the covariant
 * strain rate into a mixed one, takes its deviator, scales it and raises it back to a
 * contravariant stress. The tangent reuses the deviator, its invariant and the mixed stress left
 * by that step. mu and xn are members overwritten at each refresh, so they hold the values of the
 * last point computed.
 */
#include "laws/viscous/Loi_newton_commun.h"

#include <cmath>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "frame/ConstMath.h"
#include "frame/GardePrecision.h"
#include "frame/ParaGlob.h"
#include "frame/UtilLecture.h"
#include "frame/Util_chaines.h"
#include "frame/VariablesTemps.h"
#include "frame/Verif.h"
#include "functions/courbes/Courbe1D.h"
#include "functions/courbes/LesCourbes1D.h"
#include "laws/framework/VerifCoefLoi.h"
#include "nodes/DdlElement.h"
#include "points/EnergieMeca.h"
#include "tensors/ordre2/Tenseur.h"

namespace newton {

// A local of this type calls LibereTenseur on leaving the scope, by return or by exception.
// Declared first in a method, it is destroyed after the other locals.
struct Liberation
{
  ~Liberation() { LibereTenseur(); }
};

// A:B = A_i^j B_j^i of two n x n mixed tensors.
double Contracte(int n, const double* a, const double* b)
{
  // The indices of b are swapped, as mixed components need not be symmetric. For n=2 and a=b=(0 1;
  // 2 0) the result is 1*2+2*1=4, where a sum of squares would give 5.
  double x = 0.;
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) x += a[n * i + j] * b[n * j + i];
  return x;
}

// c = a b, n x n.
void Produit(int n, const double* a, const double* b, double* c)
{
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j)
    {
      // c is written while a and b are still being read, so it must be a different array from
      // both.
      double x = 0.;
      for (int k = 0; k < n; ++k) x += a[n * i + k] * b[n * k + j];
      c[n * i + j] = x;
    }
}

// Copies a tensor numbered from 1 into a packed row-major array: component (i,j) goes to
// n*(i-1)+j-1, so the array needs n*n places.
template <class T>
void Lit(int n, const T& A, double* m)
{
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) m[n * i + j] = A(i + 1, j + 1);
}

// Only the pairs with j <= i are written, each as the mean of the two mirrored values: 2 and 4
// give 3. This removes rounding asymmetry left by the matrix products.
template <class T>
void Ecrit(int n, const double* m, T& A)
{
  for (int i = 0; i < n; ++i)
    for (int j = 0; j <= i; ++j) A.Coor(i + 1, j + 1) = 0.5 * (m[n * i + j] + m[n * j + i]);
}

// The rate quantity of the law: the rate itself in 1D, its deviator (trace over 3) otherwise.
void Deviateur(int n, double* d)
{
  // For a bar, removing a third of the trace would leave only two thirds of the axial rate.
  if (n == 1)
    return;
  double tr = 0.;
  // The diagonal lies at multiples of n+1: 0, 4, 8 for n=3 and 0, 3 for n=2. The trace must be
  // complete before the next loop alters these places.
  for (int i = 0; i < n; ++i) tr += d[(n + 1) * i];
  // The divisor is 3 in two dimensions as well: an in-plane diagonal (3, 0) becomes (2, -1), whose
  // sum is 1 and not 0.
  for (int i = 0; i < n; ++i) d[(n + 1) * i] -= tr / 3.;
}

}  // namespace newton

// The tiny negative mu means "not yet given"; TestComplet and Info_commande_LoisDeComp recognise
// it by exact equality, so both must use the same constant.
Loi_newton_commun::Loi_newton_commun(Enum_comp id, int dimension)
    : Loi_comp_abstraite(id, CAT_THERMO_MECANIQUE, dimension), mu(-ConstMath::trespetit)
{
}

// ------------------------------------------------------------------ reading, printing

void Loi_newton_commun::LectureDonneesParticulieres(UtilLecture* entreePrinc, LesCourbes1D& lesCourbes1D,
                                                    LesFonctions_nD& lesFonctionsnD)
{
  // Searches the whole current record, not just what remains to be read, so a keyword can be
  // detected before the words ahead of it are consumed.
  auto contient = [&](const std::string& mot) { return entreePrinc->ligne_filtree.find(mot) != std::string::npos; };
  // the message printed ends with the law, the file and the line of the record
  auto erreur = [&](int n) {
    const bool fr = ParaGlob::Francais();
    std::cout << (fr ? " (loi " : " (law ") << Nom_comport() << (fr ? "), fichier " : "), file ")
              << entreePrinc->Nom_fichier_courant() << (fr ? " ligne " : " line ")
              << entreePrinc->Numero_ligne_courante() << " ";
    entreePrinc->MessageBuffer("**erreur" + std::to_string(n) + " " + Nom_classe() +
                               "::LectureDonneesParticulieres (...**");
    // The throw means that erreur does not return, and the code after its calls can rely on the
    // expected word having been read.
    throw UtilLecture::ErrNouvelleDonnee(-1);
  };
  const std::string fin = Mot_fin();
  const bool trois_d = Dimension_loi() == 3;
  // the record's stream changes with each new record
  auto flot = [&]() -> std::istream& { return *entreePrinc->flot_donnee; };
  // Kept to tell later whether the reading has moved to another record; the file is compared too,
  // since line numbers can coincide between files.
  const int ligne_donnees = entreePrinc->Numero_ligne_courante();
  const std::string fichier_donnees = entreePrinc->Nom_fichier_courant();
  std::string mot;
  flot() >> mot;
  if (mot != "mu=")
  {
    std::cout << "\n erreur en lecture de la viscosite, on aurait du lire le mot mu= (suivi d'un nombre, ou de "
                 "mu_thermo_dependant_ et d'une courbe) et on a lu "
              << mot;
    erreur(1);
  }
  // The keyword anywhere on the record selects the curve, but it must then be the very next word
  // after mu=.
  if (contient("mu_thermo_dependant_"))
  {
    thermo_dependant = true;
    flot() >> mot;
    if (mot != "mu_thermo_dependant_")
    {
      std::cout << "\n erreur en lecture de la thermodependance de mu, on aurait du lire le mot cle mu_thermo_dependant_"
                << " suivi du nom d'une courbe de charge ou de la courbe elle meme ";
      erreur(2);
    }
    // After a curve the next coefficients come from a new record, unless the closing keyword is
    // already on this one. For example, one record ends with the curve of mu, the next holds xn=
    // 0.5 Deps0= 0.01, and the last the closing keyword.
    mu_temperature.Change(Lecture_courbe(entreePrinc, lesCourbes1D));
    // the reading goes on at the next record: a word left here would be lost
    if (!contient(fin))
    {
      VerifCoefLoi::Fin_du_record(*entreePrinc, Id_comport(), {}, {}, "la courbe de mu_thermo_dependant_");
      entreePrinc->NouvelleDonnee();
    }
  }
  else
    mu = VerifCoefLoi::Lit(*entreePrinc, Id_comport(), "mu=", VerifCoefLoi::POSITIF_OU_NUL);
  simple = true;
  // Outside 3D a bare xn is enough to enter this branch, where the word test then rejects it if
  // the equals sign is not attached.
  if (contient(trois_d ? "xn=" : "xn"))
  {
    flot() >> mot;
    // Set as soon as an exponent is announced, even for xn=0, where the power is 1 and the law
    // stays linear.
    simple = false;
    if (mot != "xn=")
    {
      std::cout << "\n erreur en lecture de la loi de Newton, on attendait xn= suivi d'un nombre ";
      if (trois_d)
        std::cout << " ou du mot cle xn_thermo_dependant_ et ensuite une courbe et on a lu: " << mot << " ";
      else
        std::cout << " ou du mot cle xn_thermo_dependant_ et ensuite une courbe ";
      erreur(3);
    }
    if (contient("xn_thermo_dependant_"))
    {
      thermo_dependant = true;
      flot() >> mot;
      if (mot != "xn_thermo_dependant_")
      {
        std::cout << "\n erreur en lecture de la thermodependance de xn, on aurait du lire le mot cle xn_thermo_dependant_"
                  << " suivi du nom d'une courbe de charge ou de la courbe elle meme ";
        erreur(4);
      }
      xn_temperature.Change(Lecture_courbe(entreePrinc, lesCourbes1D));
      // the reading goes on at the next record: a word left here would be lost
      if (!contient(fin))
      {
        VerifCoefLoi::Fin_du_record(*entreePrinc, Id_comport(), {}, {}, "la courbe de xn_thermo_dependant_");
        entreePrinc->NouvelleDonnee();
      }
    }
    else
      xn = VerifCoefLoi::Lit(*entreePrinc, Id_comport(), "xn=", VerifCoefLoi::FINI);
  }
  // Accepted without an exponent too, although Deps0 then has no effect on the stress. It is
  // looked for on the current record, which is a new one if a curve ended the previous one.
  if (contient("Deps0="))
  {
    flot() >> mot;
    if (mot != "Deps0=")
    {
      std::cout << "\n erreur en lecture de la loi de Newton, on attendait Deps0= suivi d'un nombre "
                << " et on a lu: " << mot << " ";
      erreur(5);
    }
    Deps0 = VerifCoefLoi::Lit(*entreePrinc, Id_comport(), "Deps0=", VerifCoefLoi::POSITIF_OU_NUL);
  }
  // the data record read out: at most the closing keyword is left on it
  if (entreePrinc->Numero_ligne_courante() == ligne_donnees && entreePrinc->Nom_fichier_courant() == fichier_donnees)
    while (flot() >> mot)
    {
      // Reading word by word to the end of the record reports a misspelt or misplaced coefficient
      // that the searches above did not pick up.
      if (mot != fin)
        VerifCoefLoi::Mot_de_trop(*entreePrinc, Id_comport(), mot, "les coefficients");
    }
  // The closing keyword may end the data record or stand on the following one; in the second case
  // that record must be loaded before the final check.
  if (!contient(fin))
    entreePrinc->NouvelleDonnee();
  VerifCoefLoi::Apres_le_mot_cle(*entreePrinc, Id_comport(), fin);
  Lecture_type_deformation_et_niveau_commentaire(*entreePrinc, lesFonctionsnD, true);
}

void Loi_newton_commun::Affiche() const
{
  std::cout << Titre_affiche();
  if (mu_temperature)
    std::cout << " viscosite thermo dependant " << " courbe mu=f(T): " << mu_temperature->NomCourbe() << " ";
  else
    std::cout << " viscosite mu= " << mu;
  if (!simple)
  {
    if (xn_temperature)
      std::cout << " coef non lineaire thermo dependant " << " courbe xn=f(T): " << xn_temperature->NomCourbe() << " ";
    else
      std::cout << " coef non lin xn= " << xn;
  }
  std::cout << " Deps0= " << Deps0 << std::endl;
  Affiche_don_classe_abstraite();
}

void Loi_newton_commun::Info_commande_LoisDeComp(UtilLecture& entreePrinc)
{
  std::cout << "\n definition standart (rep o) ou exemples exhaustifs (rep n'importe quoi) ? ";
  const std::string rep = lect_return_defaut(false, "o");
  // An unset viscosity would print as a meaningless tiny negative number in the sample, so the
  // member itself takes an example value.
  if (mu == -ConstMath::trespetit)
    mu = 0.15;
  std::ofstream* p = entreePrinc.Commande_pointInfo();
  if (p != nullptr)
  {
    std::ostream& sort = *p;
    GardePrecision garde(sort, 8);
    const std::string fin = Mot_fin();
    sort << Titre_aide()
         << "\n# | viscosite        |  et eventuellement une puissance | puis eventuellement          |"
         << "\n# |                  |  pour une evolution non lineaire | une vitesse limite           |"
         << "\n# | mu (obligatoire) |      xn (facultatif)             | inferieur (par defaut: 0.01)|"
         << "\n#......................................................................................"
         << "\n        mu=       " << mu << " xn= " << xn << " Deps0= " << Deps0 << "\n                " << fin
         << "         " << std::endl;
    // The letter o in either case and the digit zero all ask for the short form; another answer
    // adds the explanations.
    if (rep != "o" && rep != "O" && rep != "0")
      sort << "\n# \n# l'equation constitutive est : S = mu * ((D_barre:D_barre+Deps0)^(xn/2) * D_barre "
           << "\n# \n# chaque parametre peut etre remplace par une fonction dependante de la temperature "
           << "\n# pour ce faire on utilise un mot cle puis une nom de courbe ou la courbe directement comme avec "
           << "\n# les autre loi de comportement "
           << "\n# exemple pour la viscosite:                  mu=   mu_thermo_dependant_   courbe2  "
           << "\n# exemple pour la coef non lineaire:          xn=   xn_thermo_dependant_   courbe3  "
           << "\n# IMPORTANT: a chaque fois qu'il y a une thermodependence, il faut passer une ligne apres la description"
           << "\n# de la grandeur thermodependante, mais pas de passage à la ligne si se n'est pas thermo dependant "
           << "\n#   la derniere ligne doit contenir uniquement le mot cle:     " << fin << " " << std::endl;
  }
  Info_commande_don_LoisDeComp(entreePrinc);
}

int Loi_newton_commun::TestComplet()
{
  int ret = LoiAbstraiteGeneral::TestComplet();
  // With a curve, mu may still be unset here because Mise_a_jour_parametres fills it. Without one,
  // the law is declared incomplete by returning 0.
  if (!mu_temperature && mu == -ConstMath::trespetit)
  {
    std::cout << " \n la viscosite n'est pas defini pour  la loi " << Nom_comp(Id_comport()) << "\n";
    ret = 0;
  }
  return ret;
}

// ------------------------------------------------------------------ restart

void Loi_newton_commun::Ecriture_base_info_loi(std::ostream& sort, int cas)
{
  // The coefficients go out only for case 1, while the data of the base class are written in each
  // case. The sequence of words and flags must match Lecture_base_info_loi, which skips labels
  // without comparing them.
  if (cas == 1)
  {
    GardePrecision garde(sort, ParaGlob::NbdigdoCA());
    sort << " " << Nom_comp(Id_comport()) << " " << "\n  viscosite ";
    if (mu_temperature)
    {
      // The flag 1 announces a curve and 0 a plain number; the reader chooses its branch on it.
      sort << 1 << " fonction_mu_temperature ";
      LesCourbes1D::Ecriture_pour_base_info(sort, cas, mu_temperature.get());
    }
    else
      sort << 0 << " " << mu << " ";
    sort << "\n  non_lineaire " << " simple " << simple << " ";
    if (xn_temperature)
    {
      sort << 1 << " fonction_xn_temperature ";
      LesCourbes1D::Ecriture_pour_base_info(sort, cas, xn_temperature.get());
    }
    else
      sort << 0 << " " << xn << " ";
    sort << " Deps0= " << Deps0 << " ";
  }
  Ecriture_don_base_info(sort, cas);
}

void Loi_newton_commun::Lecture_base_info_loi(std::istream& ent, int cas, LesReferences& lesRef,
                                              LesCourbes1D& lesCourbes1D, LesFonctions_nD& lesFonctionsnD)
{
  if (cas == 1)
  {
    const std::string nom = Nom_comp(Id_comport());
    std::string mot;
    ent >> mot;
    // The name of the law is the one word compared, so a stream belonging to another law is caught
    // before any coefficient changes.
    KV_VERIF(mot == nom, "\n erreur en lecture de la loi : " << Nom_classe() << ", on attendait le mot cle : " << nom
                                                             << " "
                                                             << "\n " << Nom_classe() << "::Lecture_base_info_loi(...");
    bool courbe = false;
    ent >> mot >> courbe;
    if (courbe)
    {
      ent >> mot;
      // The curve currently held is handed over to the reading, and the pointer returned takes its
      // place.
      mu_temperature.Change(lesCourbes1D.Lecture_pour_base_info(ent, cas, mu_temperature.Relache()));
    }
    else
    {
      ent >> mu;
      // Dropping the curve matters: if it stayed, Mise_a_jour_parametres would replace the mu just
      // read.
      mu_temperature.Change(nullptr);
    }
    // Two words are skipped, non_lineaire and simple, before the two flags.
    ent >> mot >> mot >> simple >> courbe;
    if (courbe)
    {
      ent >> mot;
      xn_temperature.Change(lesCourbes1D.Lecture_pour_base_info(ent, cas, xn_temperature.Relache()));
    }
    else
    {
      ent >> xn;
      xn_temperature.Change(nullptr);
    }
    ent >> mot >> Deps0;
  }
  Lecture_don_base_info(ent, cas, lesRef, lesCourbes1D, lesFonctionsnD);
}

// ------------------------------------------------------------------ computations

double Loi_newton_commun::Module_young_equivalent(Enum_dure, const Deformation&, SaveResul*)
{
  // The 3D law returns zero without consulting the time.
  if (Dimension_loi() == 3)
    return 0.;
  const VariablesTemps* temps = ParaGlob::Variables_de_temps();
  const double t = temps != nullptr ? temps->TempsCourant() : 0.;
  // The estimate divides by the current time, not by the step: mu=10 at t=2 gives 5. At time zero,
  // or without time variables, the large constant avoids the division.
  return t <= ConstMath::trespetit ? ConstMath::tresgrand : mu / t;
}

void Loi_newton_commun::Mise_a_jour_parametres()
{
  // Without a temperature mu and xn keep their present values. This must run before the stress and
  // the tangent factors are formed, as both use the members directly.
  if (temperature == nullptr)
    return;
  if (mu_temperature)
    mu = mu_temperature->Valeur(*temperature);
  if (xn_temperature)
    xn = xn_temperature->Valeur(*temperature);
}

double Loi_newton_commun::Inverse_dt() const
{
  const VariablesTemps* temps = ParaGlob::Variables_de_temps();
  const double dt = temps != nullptr ? temps->IncreTempsCourant() : 0.;
  // A step of ordinary size is inverted with its sign. Below the threshold, or without time
  // variables, a large finite number replaces the inverse.
  if (std::fabs(dt) >= ConstMath::trespetit)
    return 1. / dt;
  // In one and two dimensions the replacement keeps the sign of the step; in 3D it is positive.
  if (Dimension_loi() != 3)
    return dt >= 0. ? ConstMath::tresgrand : -ConstMath::tresgrand;
  if (dt < 0.)
    std::cout << "\n le pas de temps est négatif !! ";
  return ConstMath::tresgrand;
}

// Follows D_i^j = D_ik g^kj, its deviator Db, II = Db:Db, S = facteur Db and sigma^ij = g^ik
// S_k^j. In 3D with an identity metric, D=diag(3,0,0), mu=2, xn=2 and Deps0=0 give
// Db=diag(2,-1,-1), II=6, a factor of 12 and S=diag(24,-12,-12). Db, II and S go back to the
// caller for the tangent.
void Loi_newton_commun::Contrainte(const char* ou, const TenseurBB& DepsBB, const TenseurHH& gHH,
                                   TenseurHH& sigHH, double Db[9], double& II, double S[9]) const
{
  const int n = Dimension_loi();
  if (DepsBB.Dimension() != n)
    KV_ARRET("\nErreur : la dimension devrait etre " << n << " !\n"
                                                    << " " << Nom_classe() << "::" << ou << "\n");
  double D[9], g[9], s[9];
  newton::Lit(n, DepsBB, D);
  newton::Lit(n, gHH, g);
  newton::Produit(n, D, g, Db);
  newton::Deviateur(n, Db);
  II = newton::Contracte(n, Db, Db);
  double facteur = mu;
  // Near a zero rate the factor stays mu: with Deps0=0 and a negative xn, the power would be
  // infinite at II=0.
  if (!simple && II >= ConstMath::trespetit)
    facteur *= std::pow(Deps0 + II, 0.5 * xn);
  for (int k = 0; k < n * n; ++k) S[k] = facteur * Db[k];
  newton::Produit(n, g, S, s);
  newton::Ecrit(n, s, sigHH);
}

// Adds the work of the final stress over the step to the dissipation at t. A bar with stress 10,
// rate 0.2 and dt=0.5 adds 1.
void Loi_newton_commun::Energie(const TenseurHH& sigHH, const TenseurBB& DepsBB, EnergieMeca& energ,
                                const EnergieMeca& energ_t)
{
  const VariablesTemps* temps = ParaGlob::Variables_de_temps();
  const double dt = temps != nullptr ? temps->IncreTempsCourant() : 0.;
  const int n = sigHH.Dimension();
  double x = 0.;
  // Both (i,j) and (j,i) are summed, so the shear terms count twice, as the full contraction
  // requires.
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) x += sigHH(i, j) * DepsBB(i, j);
  // The reset comes first, otherwise it would wipe the dissipation. Because energ_t is read after
  // it, energ and energ_t must be separate objects.
  energ.Inita(0.);
  energ.ChangeDissipationVisqueuse(energ_t.DissipationVisqueuse() + dt * x);
}

void Loi_newton_commun::Calcul_SigmaHH(TenseurHH&, TenseurBB& DepsBB, DdlElement&, TenseurBB&, TenseurHH&, BaseB&,
                                       BaseH&, TenseurBB&, TenseurBB&, TenseurBB&, TenseurHH& gijHH,
                                       Tableau<TenseurBB*>&, double&, double&, TenseurHH& sigHH_tdt,
                                       EnergieMeca& energ, const EnergieMeca& energ_t, double&, double&,
                                       const Met_abstraite::Expli_t_tdt&)
{
  newton::Liberation liberation;
  const int n = Dimension_loi();
  if (DepsBB.Dimension() != n)
    KV_ARRET("\nErreur : la dimension devrait etre " << n << " !\n"
                                                    << " " << Nom_classe() << "::Calcul_SigmaHH\n");
  // Contrainte is const and does not refresh mu and xn itself, so this call has to precede it.
  Mise_a_jour_parametres();
  double Db[9], S[9], II = 0.;
  Contrainte("Calcul_SigmaHH", DepsBB, gijHH, sigHH_tdt, Db, II, S);
  Energie(sigHH_tdt, DepsBB, energ, energ_t);
}

void Loi_newton_commun::Calcul_DsigmaHH_tdt(TenseurHH&, TenseurBB& DepsBB, DdlElement& tab_ddl, BaseB&, TenseurBB&,
                                            TenseurHH&, BaseB&, Tableau<BaseB>&, BaseH&, Tableau<BaseH>&, TenseurBB&,
                                            Tableau<TenseurBB*>& d_epsBB, TenseurBB&, TenseurBB&,
                                            TenseurHH& gijHH_tdt, Tableau<TenseurBB*>& d_gijBB_tdt,
                                            Tableau<TenseurHH*>& d_gijHH_tdt, double&, double&, Vecteur&,
                                            TenseurHH& sigHH_tdt, Tableau<TenseurHH*>& d_sigHH, EnergieMeca& energ,
                                            const EnergieMeca& energ_t, double&, double&, const Met_abstraite::Impli&)
{
  newton::Liberation liberation;
  const int n = Dimension_loi();
  if (DepsBB.Dimension() != n)
    KV_ARRET("\nErreur : la dimension devrait etre " << n << " !\n"
                                                    << " " << Nom_classe() << "::Calcul_DsigmaHH_tdt\n");
  // d_gijBB_tdt serves only for its size: the metric enters the variations through d_gijHH_tdt.
  const int nbddl = d_gijBB_tdt.Taille();
  if (tab_ddl.NbDdl() != nbddl)
    KV_ARRET("\nErreur : le nb de ddl est != de la taille de d_gijBB_tdt  !\n"
             << " " << Nom_classe() << "::Calcul_SDsigmaHH_tdt\n");
  // Longer tables are accepted, as the loop stops at nbddl; a shorter one would be indexed past
  // its end.
  KV_VERIF(d_epsBB.Taille() >= nbddl && d_gijHH_tdt.Taille() >= nbddl && d_sigHH.Taille() >= nbddl,
           "\nErreur : les tableaux de variations sont plus courts que le nombre de ddl "
               << nbddl << "\n " << Nom_classe() << "::Calcul_DsigmaHH_tdt\n");
  Mise_a_jour_parametres();
  double Db[9], S[9], II = 0.;
  Contrainte("Calcul_DsigmaHH_tdt", DepsBB, gijHH_tdt, sigHH_tdt, Db, II, S);
  const double unsurdt = Inverse_dt();
  const bool puissance = !simple && II > ConstMath::trespetit;
  // The variation of (Deps0+II)^(xn/2) is xn/2 (Deps0+II)^(xn/2-1) dII, and dII = 2 Db:dDb cancels
  // the half. With mu=2, xn=2, Deps0=0 and II=6, a=4 and b=12. In the linear case a=0 and b=mu.
  const double a = puissance ? mu * xn * std::pow(Deps0 + II, 0.5 * xn - 1.) : 0.;
  const double b = puissance ? mu * std::pow(Deps0 + II, 0.5 * xn) : mu;
  double g[9], D[9];
  newton::Lit(n, gijHH_tdt, g);
  newton::Lit(n, DepsBB, D);
  for (int r = 1; r <= nbddl; ++r)
  {
    // d D = (1/dt) d eps g + D dg; t its rate quantity
    double de[9], dg[9], t[9], x[9], y[9], dS[9];
    newton::Lit(n, *d_epsBB(r), de);
    newton::Lit(n, *d_gijHH_tdt(r), dg);
    newton::Produit(n, de, g, t);
    newton::Produit(n, D, dg, x);
    // The first term is the change of the covariant rate, taken as the strain change over the
    // step; the second comes from raising the index with a metric that moves.
    for (int k = 0; k < n * n; ++k) t[k] = unsurdt * t[k] + x[k];
    // The deviator is linear, so applying it to the varied rate gives the variation of Db. In 1D
    // it leaves t as it is.
    newton::Deviateur(n, t);
    const double tD = puissance ? newton::Contracte(n, t, Db) : 0.;
    // The first term carries the change of the viscosity factor along Db, the second the change of
    // the rate at constant factor.
    for (int k = 0; k < n * n; ++k) dS[k] = a * tD * Db[k] + b * t[k];
    // Product rule on sigma = g S. x can be reused as its earlier content has already gone into t.
    newton::Produit(n, dg, S, x);
    newton::Produit(n, g, dS, y);
    for (int k = 0; k < n * n; ++k) x[k] += y[k];
    newton::Ecrit(n, x, *d_sigHH(r));
  }
  Energie(sigHH_tdt, DepsBB, energ, energ_t);
}
