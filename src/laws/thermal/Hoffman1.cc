/*
 * Computes a crystallisation rate K(T,P) that depends on a nucleation density N0, and handles the
 * coefficients special to that form. CristaliniteHoffman supplies the shared coefficients and
 * Tcorr, which fct_KT combines with G0, N01 and N02. Coefficient and Noms_coefficients extend the
 * base class's lookup and list of labels, so a coefficient added here belongs in both.
 * Ecriture_don_base_info and Lecture_don_base_info are a pair that must keep one token order.
 */
#include "laws/thermal/Hoffman1.h"

#include <cmath>
#include <fstream>
#include <iostream>
#include <string>

#include "frame/ConstMath.h"
#include "frame/ConstPhysico.h"
#include "frame/ParaGlob.h"
#include "frame/UtilLecture.h"
#include "frame/Verif.h"

Hoffman1::Hoffman1() : CristaliniteHoffman(HOFFMAN), G0(ConstMath::Pi), N01(ConstMath::Pi), N02(ConstMath::Pi) {}

Hoffman1::Hoffman1(const Hoffman1& a) : CristaliniteHoffman(a), G0(a.G0), N01(a.N01), N02(a.N02) {}

// Returns the address of the member, so whoever holds the pointer can write the coefficient in
// place. A label unknown here is passed on to the base class.
double* Hoffman1::Coefficient(const std::string& mot)
{
  if (mot == "G0=") return &G0;
  if (mot == "N01=") return &N01;
  if (mot == "N02=") return &N02;
  return CristaliniteHoffman::Coefficient(mot);
}

std::vector<std::string> Hoffman1::Noms_coefficients() const
{
  std::vector<std::string> noms = CristaliniteHoffman::Noms_coefficients();
  // Inserting at begin() + 1 needs a base list with at least one name.
  noms.insert(noms.begin() + 1, {"G0=", "N01=", "N02="});
  return noms;
}

double Hoffman1::fct_KT(const double& P, const double& T) const
{
  const double tcorr = Tcorr(P, T);
  // With the example set below and Tcorr = 383, N0 = exp(0.156 * 100 + 15.1) = exp(30.7), about
  // 2.15e13.
  const double N0 = std::exp(N01 * (Tm - tcorr) + N02);
  return G0 * std::pow(4. / 3. * ConstMath::Pi * N0, 1. / 3.) * std::exp(-Ustar / ((tcorr - Tinf) * ConstPhysico::R)) *
         std::exp(-Kg / ((Tm - tcorr) * tcorr));
}

void Hoffman1::EcritCoefficients(std::ostream& sort) const
{
  // The space after each label matters: the reader uses >>, which would take "n=3" as a single
  // word.
  sort << "\n     n= " << n << " G0= " << G0 << " N01= " << N01 << " N02= " << N02 << " ";
  EcritCoefficientsCommuns(sort);
}

void Hoffman1::Affiche() const
{
  std::cout << "\n# ----- loi de Hoffman1 permettant le calcul de K(T,P)  -------------------------------";
  EcritCoefficients(std::cout);
}

void Hoffman1::Info_commande_LoisCrista(UtilLecture& entreePrinc)
{
  n = 3.;
  G0 = 283.;
  N01 = 0.156;
  N02 = 15.1;
  Ustar = 6250.;
  Tinf = 243.;
  Kg = 550000.;
  Tm = 483.;
  alphaP = 2.83e-7;
  betaP = -2.08e-16;
  X_inf = 0.684;
  std::ostream* sort = entreePrinc.Commande_pointInfo();
  if (sort == nullptr)
    return;
  *sort << "\n#------------------------------------------------------------------------------------------"
        << "\n# loi de cristallinite Hoffman1 : X = X_inf * (1 - exp(-I**n)), I = integrale dans le temps de K(T,P)"
        << "\n# T en degres Celsius, P pression relative, Tcorr = T - P*(alphaP + betaP*P) + 273"
        << "\n# N0 = exp(N01*(Tm - Tcorr) + N02)"
        << "\n# K(T,P) = G0 * (4/3*Pi*N0)**(1/3) * exp(- Ustar/(R*(Tcorr - Tinf))) * exp(-Kg/((Tm - Tcorr)*Tcorr))"
        << "\n# le mot cle de fin doit etre seul sur sa ligne "
        << "\n#------------------------------------------------------------------------------------------"
        << "\n\n  coefficientsLoiHoffman_ ";
  EcritCoefficients(*sort);
  *sort << "\n     fin_coefficientsLoiHoffman_       \n ";
}

void Hoffman1::Ecriture_don_base_info(std::ostream& sort, int cas) const
{
  if (cas != 1)
    return;
  // precision() returns the former setting, which is put back at the end so the caller's stream is
  // unchanged.
  const std::streamsize precision = sort.precision(ParaGlob::NbdigdoCA());
  sort << "\n Cristallinite_Hoffman1 ";
  EcritCoefficients(sort);
  sort.precision(precision);
}

void Hoffman1::Lecture_don_base_info(std::istream& ent, int cas, LesCourbes1D&, LesFonctions_nD&)
{
  if (cas != 1)
    return;
  std::string nom;
  ent >> nom;
  KV_VERIF(nom == "Cristallinite_Hoffman1", "\n erreur en lecture des donnees de la loi Hoffman1, on attendait le mot cle: "
                                                << " Cristallinite_Hoffman1 et on a lu: " << nom);
  // Labels are read and dropped without comparison, so only the order ties a value to its
  // coefficient.
  ent >> nom >> n >> nom >> G0 >> nom >> N01 >> nom >> N02;
  LitCoefficientsCommuns(ent);
  KV_VERIF(!ent.fail(), "\n erreur en lecture des donnees de la loi Hoffman1: un coefficient est illisible "
                            << "\n Hoffman1::Lecture_don_base_info(...");
}
