/*
 * Gives the crystallinity of a point by adding the contribution of the current step to a stored
 * time integral of the rate, then turning that integral into X. Cristalinite first puts the ends
 * of the step in members, and the Gauss rule then samples fct_KT_, which reads them back; one law
 * object therefore handles one point at a time. The derived law supplies the rate fct_KT and its
 * name, and may add coefficients. Coefficients are read as keyword-value pairs from the command
 * file, or by position from the restart file, while each point history has its own restart record.
 */
#include "laws/thermal/CristaliniteHoffman.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <sstream>

#include "containers/Tableau.h"
#include "enums/Enum_comp.h"
#include "frame/ConstMath.h"
#include "frame/MotCle.h"
#include "frame/ParaGlob.h"
#include "frame/UtilLecture.h"
#include "frame/VariablesTemps.h"
#include "frame/Verif.h"
#include "laws/framework/VerifCoefLoi.h"

// ---- history of a point ----

void CristaliniteHoffman::SaveCrista_Hoffman::Lecture_base_info(std::istream& ent, int)
{
  std::string mot;
  ent >> mot;
  KV_VERIF(mot == "S_R_Hoffman", "\n erreur en lecture du conteneur pour la loi thermo physique de Tait"
                                     << " on attendait S_R_Hoffman et on a lue " << mot << " \n "
                                     << Qui() << "::Lecture_base_info(..");
  double I = 0.;
  ent >> I;
  KV_VERIF(!ent.fail() && std::isfinite(I), "\n erreur en lecture du conteneur S_R_Hoffman: integrale illisible \n "
                                                  << Qui() << "::Lecture_base_info(..");
  // The record holds a single integral, the one at t, so both values start equal, as they are just
  // after TdtversT.
  I_Kcinetique_t = I_Kcinetique = I;
}

void CristaliniteHoffman::SaveCrista_Hoffman::Ecriture_base_info(std::ostream& sort, int)
{
  // The precision is set for this value and then put back, which leaves the caller's stream
  // formatting unchanged.
  const std::streamsize precision = sort.precision(ParaGlob::NbdigdoCA());
  sort << "\n S_R_Hoffman  " << I_Kcinetique_t << " ";
  sort.precision(precision);
}

void CristaliniteHoffman::SaveCrista_Hoffman::Affiche() const { Affiche(std::cout); }

void CristaliniteHoffman::SaveCrista_Hoffman::Affiche(std::ostream& sort) const
{
  sort << "\n S_R_Hoffman  I_Kcinetique_t= " << I_Kcinetique_t << " I_Kcinetique= " << I_Kcinetique << " ";
}

CristaliniteAbstraite::SaveCrista& CristaliniteHoffman::SaveCrista_Hoffman::operator=(const SaveCrista& a)
{
  const SaveCrista_Hoffman* s = dynamic_cast<const SaveCrista_Hoffman*>(&a);
  KV_VERIF(s != nullptr, "\n erreur: affectation d'un conteneur d'une autre loi de cristallinite \n "
                             << Qui() << "::operator=(..");
  I_Kcinetique_t = s->I_Kcinetique_t;
  I_Kcinetique = s->I_Kcinetique;
  return *this;
}

// ---- the law ----

CristaliniteHoffman::CristaliniteHoffman(Enum_crista genre)
    : CristaliniteAbstraite(genre),
      n(ConstMath::Pi), Ustar(ConstMath::Pi), Tinf(ConstMath::Pi), Kg(ConstMath::Pi), Tm(ConstMath::Pi),
      alphaP(ConstMath::Pi), betaP(ConstMath::Pi), X_inf(ConstMath::Pi),
      integ1D(3), T_t(0.), T_tdt(0.), P_t(0.), P_tdt(0.)
{
}

// The ends of the step are not copied: Cristalinite overwrites them before each integration.
CristaliniteHoffman::CristaliniteHoffman(const CristaliniteHoffman& a)
    : CristaliniteAbstraite(a),
      n(a.n), Ustar(a.Ustar), Tinf(a.Tinf), Kg(a.Kg), Tm(a.Tm), alphaP(a.alphaP), betaP(a.betaP), X_inf(a.X_inf),
      integ1D(a.integ1D), T_t(0.), T_tdt(0.), P_t(0.), P_tdt(0.)
{
}

// The pointer lets the reader write straight into the member. A keyword listed by
// Noms_coefficients but unknown here would make every block fail, with error 4 if it is given and
// error 5 if it is left out.
double* CristaliniteHoffman::Coefficient(const std::string& mot)
{
  if (mot == "n=") return &n;
  if (mot == "Ustar=") return &Ustar;
  if (mot == "Tinf=") return &Tinf;
  if (mot == "Kg=") return &Kg;
  if (mot == "Tm=") return &Tm;
  if (mot == "alphaP=") return &alphaP;
  if (mot == "betaP=") return &betaP;
  if (mot == "X_inf=") return &X_inf;
  return nullptr;
}

std::vector<std::string> CristaliniteHoffman::Noms_coefficients() const
{
  return {"n=", "Ustar=", "Tinf=", "Kg=", "Tm=", "alphaP=", "betaP=", "X_inf="};
}

// xi = -1 gives the values at t and xi = 1 those at t+dt. With T_t = 100 and T_tdt = 120, xi = 0
// gives T = 0.5 * (120 + 100) = 110.
double CristaliniteHoffman::fct_KT_(const double& xi)
{
  const double P = 0.5 * ((1. + xi) * P_tdt + (1. - xi) * P_t);
  const double T = 0.5 * ((1. + xi) * T_tdt + (1. - xi) * T_t);
  return fct_KT(P, T);
}

double CristaliniteHoffman::X_de_I(double I) const { return X_inf * (1. - std::exp(-std::pow(I, n))); }

CristaliniteHoffman::SaveCrista_Hoffman& CristaliniteHoffman::SaveHoffman(SaveCrista* saveCrista) const
{
  // A null saveCrista also stops the run here, since dynamic_cast of a null pointer gives null.
  SaveCrista_Hoffman* s = dynamic_cast<SaveCrista_Hoffman*>(saveCrista);
  KV_VERIF(s != nullptr, "\n erreur: le point n'a pas de conteneur de la loi " << NomLoi() << " \n "
                             << NomLoi() << "::Cristalinite(...");
  return *s;
}

double CristaliniteHoffman::Cristalinite(const double& P_t_, const double& T_t_, SaveCrista* saveCrista,
                                         const double& P_tdt_, const double& T_tdt_, Enum_dure temps)
{
  save_crista_en_cours = saveCrista;
  KV_VERIF(temps == TEMPS_tdt, " \n   attention, cas non implante !!! pour l'instant (le demander si pb) "
                                   << " cas d'un calcul a TEMPS_t "
                                   << "\n " << NomLoi() << "::Cristalinite(...");
  SaveCrista_Hoffman& save = SaveHoffman(saveCrista);
  const VariablesTemps* temps_algo = ParaGlob::Variables_de_temps();
  KV_VERIF(temps_algo != nullptr, "\n erreur: pas de variables de temps definies \n "
                                      << NomLoi() << "::Cristalinite(...");
  // fct_KT_ receives nothing but xi, so these four members must be set before IntegGauss is
  // called.
  T_t = T_t_;
  T_tdt = T_tdt_;
  P_t = P_t_;
  P_tdt = P_tdt_;
  const double& dt = temps_algo->IncreTempsCourant();
  // each pass starts from the value at t: Newton iterations do not accumulate
  save.I_Kcinetique = save.I_Kcinetique_t + integ1D.IntegGauss(*this, &CristaliniteHoffman::fct_KT_, dt);
  // With 0.2 stored at t, a first pass adding 0.05 gives 0.25 and a second adding 0.06 gives 0.26,
  // not 0.31.
  return X_de_I(save.I_Kcinetique);
}

// Nothing is integrated here, so the result is that of the last integration of this point, or the
// value at t after TversTdt.
double CristaliniteHoffman::Cristalinite(SaveCrista* saveCrista, const double&, const double&)
{
  save_crista_en_cours = saveCrista;
  return X_de_I(SaveHoffman(saveCrista).I_Kcinetique);
}

void CristaliniteHoffman::LectureDonneesLoiCrista(UtilLecture* entreePrinc, LesCourbes1D&, LesFonctions_nD&,
                                                  Enum_comp loi)
{
  const std::string nom = NomLoi();
  const std::string fin = "fin_coefficientsLoiHoffman_";
  // This lambda always throws, so the code after a call can rely on the tested condition, for
  // example on coef not being null.
  auto erreur = [&](int num) {
    entreePrinc->MessageBuffer("** erreur" + std::to_string(num) + (num == 1 ? " " : "  ") +
                               "de lecture des parametres de la loi " + nom + " **");
    throw UtilLecture::ErrNouvelleDonnee(-1);
  };
  std::string mot;
  *(entreePrinc->flot_donnee) >> mot;
  if (mot != "coefficientsLoiHoffman_")
  {
    std::cout << "\n erreur en lecture du tag du debut des parametres "
              << " on attendait la chaine : coefficientsLoiHoffman_ et on a lue: " << mot
              << "\n " << nom << "::LectureDonneesLoiCrista(  "
              << "(UtilLecture * entreePrinc) ";
    erreur(1);
  }
  VerifCoefLoi::Fin_du_record(*entreePrinc, loi, {}, {}, mot);
  entreePrinc->NouvelleDonnee();
  MotCle motCle(tab_Zero_string());
  bool nouvel_enreg = true;
  std::vector<std::string> lus;
  // keyword-value pairs on any number of records, up to the end word wherever it stands
  // on its record; each pass reads a word or moves to the next record
  for (;;)
  {
    std::istream& flot = *(entreePrinc->flot_donnee);
    // Checked once per record: a global keyword on a record without the end word means the block
    // was not closed, and reading stops before it consumes the data that follows.
    if (nouvel_enreg && entreePrinc->ligne_filtree.find(fin) == std::string::npos &&
        motCle.SimotCle(entreePrinc->ligne_filtree))
    {
      std::cout << "\n erreur de lecture des parametre on n'a pas trouve le mot cle "
                << " fin_coefficientsLoiHoffman_ et par contre la ligne courante contient un mot cle global  ";
      erreur(2);
    }
    nouvel_enreg = false;
    mot.clear();
    flot >> mot;
    // A failure with end of stream just means the record is used up or empty, so reading goes on
    // with the next one.
    if (flot.fail())
    {
      if (!flot.eof())
      {
        std::cout << "\n erreur de lecture inconnue  ";
        erreur(3);
      }
      entreePrinc->NouvelleDonnee();
      nouvel_enreg = true;
      continue;
    }
    if (mot == fin)
    {
      VerifCoefLoi::Fin_du_record(*entreePrinc, loi, {}, {}, fin);
      // no coefficient has a default
      std::string manquants;
      // If Kg= and Tm= were left out, manquants becomes " Kg= Tm=" and a single message names
      // both.
      for (const std::string& c : Noms_coefficients())
        if (std::find(lus.begin(), lus.end(), c) == lus.end())
          manquants += " " + c;
      if (!manquants.empty())
      {
        const bool fr = ParaGlob::Francais();
        std::cout << "\n erreur en lecture de la loi " << Nom_comp(loi) << " : il manque le(s) coefficient(s)"
                  << manquants << " de la cristallinite " << nom << " avant " << fin
                  << (fr ? ", fichier " : ", file ") << entreePrinc->Nom_fichier_courant()
                  << (fr ? " ligne " : " line ") << entreePrinc->Numero_ligne_courante() << " ";
        erreur(5);
      }
      break;
    }
    double* coef = Coefficient(mot);
    if (coef == nullptr)
    {
      std::cout << "\n erreur: lecture d'un identificateur inconnue, on a lue:  " << mot;
      erreur(4);
    }
    double val = 0.;
    flot >> val;
    // a missing value (end of the record) or one that is no number is a read error
    if (flot.fail() || !std::isfinite(val))
    {
      std::cout << "\n erreur de lecture inconnue  ";
      erreur(3);
    }
    *coef = val;
    // The keyword is noted once its value has been accepted. One given twice is not refused, and
    // its last value is kept.
    lus.push_back(mot);
  }
  // Leaves the reader on the record after the end word, ready for the caller.
  entreePrinc->NouvelleDonnee();
}

void CristaliniteHoffman::EcritCoefficientsCommuns(std::ostream& sort) const
{
  // The blank after each "=" lets the reading operator separate the label from its value. The
  // exponent n is neither written here nor read by LitCoefficientsCommuns.
  sort << "\n     Ustar= " << Ustar << " Tinf= " << Tinf << " Kg= " << Kg << " Tm= " << Tm << " "
       << "\n     alphaP= " << alphaP << " betaP= " << betaP << " X_inf= " << X_inf << " ";
}

void CristaliniteHoffman::LitCoefficientsCommuns(std::istream& ent)
{
  std::string nom;
  // Values are matched by position alone, so the order must stay that of EcritCoefficientsCommuns;
  // swapping two coefficients in one function would exchange their values without any message.
  ent >> nom >> Ustar >> nom >> Tinf >> nom >> Kg >> nom >> Tm >> nom >> alphaP >> nom >> betaP >> nom >> X_inf;
}
