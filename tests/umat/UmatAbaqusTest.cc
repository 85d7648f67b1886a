// The UMAT exchange record without pipes: offsets of the wire table, the four copies
// between the record and the block, the name field, the caps and the restart form.

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "KvTestSupport.h"
#include "tensors/ordre2/TenseurBB.h"
#include "tensors/ordre2/TenseurHH.h"
#include "tensors/ordre4/TenseurQ.h"
#include "umat/UmatAbaqus.h"

namespace {

using Cable = UmatAbaqus::Cable;

// Request offset and reply offset of a block offset (-1: not part of the message).
long Dans_requete(std::size_t o) { return o >= Cable::DEBUT_REQUETE ? long(o - Cable::DEBUT_REQUETE) : -1; }
// The reply starts at byte 0 of the block, so its offsets are block offsets. The request starts
// later and the two messages overlap: STRESS, at block byte 392, is byte 392 of the reply and byte
// 8 of the request.
long Dans_reponse(std::size_t o) { return o < Cable::TAILLE_REPONSE ? long(o) : -1; }

// A client record in 3D or plane stress, reset for a call.
struct Client
{
  UmatAbaqus u;
  // Element and point numbers are set to 1 because the receiving side refuses 0, so a block filled
  // by this client can be handed to a server record as it is.
  Client(int dim, int ndi, int nshr) : u(3, dim)
  {
    u.Init_un(ndi, nshr);
    u.nb_elem = 1;
    u.nb_pt_integ = 1;
  }
};

}  // namespace

// Pins the byte layout that both ends of the exchange must share: moving a field in the table
// breaks the partner process, even when this side still compiles and agrees with itself.
TEST(UmatCable, DecalagesDesMessages)
{
  struct Cas { const char* champ; std::size_t bloc; long requete; long reponse; };
  // A -1 marks a field that the message does not carry. RPL, STRESS and PNEWDT have both offsets,
  // always 384 apart, since they sit in the overlap of the two messages.
  const Cas cas[] = {
      {"DDSDDT", Cable::DDSDDT, -1, 0},   {"DDSDDE", Cable::DDSDDE, -1, 96},
      {"RPL", Cable::RPL, 0, 384},        {"STRESS", Cable::STRESS, 8, 392},
      {"PNEWDT", Cable::PNEWDT, 88, 472}, {"STRAN", Cable::STRAN, 96, -1},
      {"TIME", Cable::TIME, 192, -1},     {"DFGRD1", Cable::DFGRD1, 408, -1},
      {"NDI", Cable::NDI, 480, -1},       {"NOEL", Cable::NOEL, 496, -1},
      {"KINC", Cable::KINC, 516, -1},     {"CMNAME", Cable::CMNAME, 520, -1},
  };
  for (const Cas& c : cas)
  {
    EXPECT_EQ(Dans_requete(c.bloc), c.requete) << c.champ;
    EXPECT_EQ(Dans_reponse(c.bloc), c.reponse) << c.champ;
  }
  EXPECT_EQ(Cable::TAILLE_REQUETE, 544u);
  EXPECT_EQ(Cable::TAILLE_REPONSE, 480u);
  // The name is the last field: 384 + 520 + 24 = 928 bytes, with nothing after it in the block.
  EXPECT_EQ(Cable::CMNAME + Cable::TAILLE_NOM, Cable::TAILLE_BLOC);
}

// The client lays the integers and the name down at their bytes of the request.
TEST(UmatCable, RequeteDuClientOctetParOctet)
{
  Client c(3, 3, 3);
  c.u.nb_elem = 12;
  c.u.nb_pt_integ = 5;
  c.u.nb_increment = 1;
  c.u.nom_materiau = "acier";
  c.u.Copie_evolue_vers_base_PourUmat(0);
  const char* requete = c.u.Bloc() + Cable::DEBUT_REQUETE;
  struct Cas { std::size_t octet; std::int32_t valeur; };
  // Byte 488 holds the sum of the direct and shear counts, 3 + 3 = 6. Distinct element and point
  // numbers, 12 and 5, make a swap of the two visible.
  const Cas cas[] = {{480, 3}, {484, 3}, {488, 6}, {492, 0}, {496, 12}, {500, 5}, {504, 1}, {516, 1}};
  for (const Cas& k : cas)
  {
    std::int32_t v;
    // Copying the bytes out reads the integer without any aliasing or alignment assumption on the
    // char buffer.
    std::memcpy(&v, requete + k.octet, 4);
    EXPECT_EQ(v, k.valeur) << "byte " << k.octet;
  }
  // Building the string without a length also checks that a zero byte follows a name shorter than
  // the field.
  EXPECT_EQ(std::string(requete + 520), "acier");
  double celent, temps[2];
  std::memcpy(&celent, requete + 328, 8);
  std::memcpy(temps, requete + 192, 16);
  EXPECT_EQ(celent, 1.);
  EXPECT_EQ(temps[0], c.u.temps_t);
  EXPECT_EQ(temps[1], c.u.temps_t);
}

// Shear strains are engineering values on the wire, tensor values in the record.
TEST(UmatCopies, CisaillementIngenieur)
{
  Client c(3, 3, 3);
  c.u.eps_tdt->Coor(1, 2) = 0.01;
  c.u.eps_tdt->Coor(1, 1) = 0.03;
  c.u.delta_eps->Coor(1, 1) = 0.01;
  c.u.delta_eps->Coor(2, 3) = 0.004;
  c.u.Copie_evolue_vers_base_PourUmat(0);
  struct Cas { std::size_t champ; int k; double valeur; };
  // STRAN is the strain at the start of the increment, eps_tdt minus delta_eps, and DSTRAN is the
  // increment. Slot 0: 0.03 - 0.01 = 0.02. Slot 3 is shear 12, doubled: 2 * 0.01 = 0.02. Slot 5 is
  // shear 23: 2 * (0 - 0.004) = -0.008.
  const Cas cas[] = {{Cable::STRAN, 3, 0.02},  {Cable::STRAN, 0, 0.02},    {Cable::DSTRAN, 0, 0.01},
                     {Cable::DSTRAN, 5, 0.008}, {Cable::STRAN, 5, -0.008}, {Cable::DSTRAN, 3, 0.}};
  for (const Cas& k : cas)
    EXPECT_DOUBLE_EQ(c.u.Double_bloc(k.champ, k.k), k.valeur) << k.champ << " " << k.k;

  // server side: the wire values come back halved
  UmatAbaqus s(3, 3);
  // Only the request bytes are handed over, as a pipe would do; the rest of the server's block
  // keeps its own content.
  std::memcpy(s.Bloc() + Cable::DEBUT_REQUETE, c.u.Bloc() + Cable::DEBUT_REQUETE, Cable::TAILLE_REQUETE);
  s.Change_double_bloc(Cable::DSTRAN, 3, 0.02);
  s.Change_double_bloc(Cable::STRAN, 3, 0.03);
  s.Copie_base_vers_evolue(0);
  EXPECT_DOUBLE_EQ((*s.delta_eps)(1, 2), 0.01);
  // The server rebuilds the final strain as start plus increment, then halves the shear: (0.03 +
  // 0.02) / 2 = 0.025. Component 11 is not halved: 0.02 + 0.01 = 0.03.
  EXPECT_DOUBLE_EQ((*s.eps_tdt)(1, 2), 0.025);
  EXPECT_DOUBLE_EQ((*s.eps_tdt)(1, 1), 0.03);
  EXPECT_DOUBLE_EQ((*s.delta_eps)(2, 3), 0.004);
  EXPECT_DOUBLE_EQ((*s.eps_tdt)(2, 3), 0.);
}

// Slots of the three cases, in both directions: stress order and tangent row length.
TEST(UmatCopies, CasDeDimension)
{
  // i[k] and j[k] give the tensor indices of wire slot k, so the order is 11, 22, 33, 12, 13, 23
  // in 3D and 11, 22, 12 in plane stress. Entries past n are unused zeros.
  struct Cas { int dim, ndi, nshr, n; int i[6], j[6]; };
  const Cas cas[] = {{3, 3, 3, 6, {1, 2, 3, 1, 1, 2}, {1, 2, 3, 2, 3, 3}},
                     {3, 3, 1, 4, {1, 2, 3, 1}, {1, 2, 3, 2}},
                     {2, 2, 1, 3, {1, 2, 1}, {1, 2, 2}}};
  for (const Cas& c : cas)
  {
    // server: record to reply
    UmatAbaqus s(3, c.dim);
    // No request has been read here, so the case that the copy relies on is set by hand.
    s.dim_tens = c.ndi;
    s.nb_tau_ij = c.nshr;
    for (int k = 0; k < c.n; k++)
    {
      s.sigma->Coor(c.i[k], c.j[k]) = 10. * (k + 1);
      for (int m = 0; m < c.n; m++)
      {
        // Each tangent term gets its own value, and the matrix is not symmetric: slot 1 against
        // slot 2 gives 203, the reverse 302. A transposed or shifted copy therefore cannot pass.
        const double v = 100. * (k + 1) + (m + 1);
        s.d_sigma_deps->Change(c.i[k], c.j[k], c.i[m], c.j[m], v);
        // The second index pair is written in both orders, so the tangent is symmetric in it
        // whichever of the two terms the copy reads.
        s.d_sigma_deps->Change(c.i[k], c.j[k], c.j[m], c.i[m], v);
      }
    }
    s.Copie_evolue_vers_base(0);
    for (int k = 0; k < c.n; k++)
    {
      EXPECT_EQ(s.Double_bloc(Cable::STRESS, k), 10. * (k + 1)) << c.n << " slot " << k;
      // Rows are packed at the length of the case, not at 6: with n = 4, row 1 and column 2 land
      // in slot 1 * 4 + 2 = 6.
      for (int m = 0; m < c.n; m++)
        EXPECT_EQ(s.Double_bloc(Cable::DDSDDE, k * c.n + m), 100. * (k + 1) + (m + 1)) << c.n;
    }

    // client: reply to record, the case from what the client sent
    UmatAbaqus cl(3, c.dim);
    cl.Init_un(c.ndi, c.nshr);
    cl.nb_elem = cl.nb_pt_integ = 1;
    // This must come before the reply is laid in: it writes the direct and shear counts in the
    // request part, beyond the reply bytes, where the next memcpy leaves them for the copy back.
    cl.Copie_evolue_vers_base_PourUmat(0);
    std::memcpy(cl.Bloc(), s.Bloc(), Cable::TAILLE_REPONSE);
    cl.Copie_base_vers_evolue_PourUmat(0);
    for (int k = 0; k < c.n; k++)
    {
      EXPECT_EQ((*cl.sigma)(c.i[k], c.j[k]), 10. * (k + 1)) << c.n;
      for (int m = 0; m < c.n; m++)
        EXPECT_EQ((*cl.d_sigma_deps)(c.i[k], c.j[k], c.i[m], c.j[m]), 100. * (k + 1) + (m + 1)) << c.n;
    }
    if (c.n == 4)
    {
      // Shear 13 has no slot in the four-component case and must come back as zero.
      EXPECT_EQ((*cl.sigma)(1, 3), 0.);
    }
  }
}

// In plane stress the normals travel in the third row of the bases, not in the reply.
TEST(UmatCopies, NormaleEnContraintePlane)
{
  Client c(2, 2, 1);
  c.u.N_t(3) = 1.;
  c.u.N_tdt(3) = 0.9;
  c.u.Copie_evolue_vers_base_PourUmat(0);
  // Index 8 is the third row, third column of the nine values, hence the third component of the
  // normal; index 0 belongs to the first base vector.
  EXPECT_EQ(c.u.Double_bloc(Cable::DFGRD0, 8), 1.);
  EXPECT_EQ(c.u.Double_bloc(Cable::DFGRD1, 8), 0.9);
  EXPECT_EQ(c.u.Double_bloc(Cable::DFGRD0, 0), 1.);
  UmatAbaqus s(3, 2);
  std::memcpy(s.Bloc(), c.u.Bloc(), Cable::TAILLE_BLOC);
  s.Copie_base_vers_evolue(0);
  EXPECT_EQ(s.N_tdt(3), 0.9);
  EXPECT_EQ(s.giB_t(1)(1), 1.);
  // The reply has no room for the bases, so reading it back must leave the client's normal as it
  // was.
  c.u.Copie_base_vers_evolue_PourUmat(0);
  EXPECT_EQ(c.u.N_tdt(3), 0.9);
}

// A name of 24 characters fills the field, 25 stop the run; every request carries the
// name, and the server takes it from every request.
TEST(UmatNom, LongueurDuNom)
{
  const std::string vingt_quatre(24, 'm');
  Client c(3, 3, 3);
  c.u.nb_increment = 1;
  c.u.nom_materiau = vingt_quatre;
  c.u.Copie_evolue_vers_base_PourUmat(0);
  // The length is given explicitly because a full field has no terminating zero, and it ends the
  // block: reading up to a zero would run past the buffer.
  EXPECT_EQ(std::string(c.u.Bloc() + Cable::CMNAME, 24), vingt_quatre);
  UmatAbaqus s(3, 3);
  std::memcpy(s.Bloc(), c.u.Bloc(), Cable::TAILLE_BLOC);
  s.Change_entier_bloc(Cable::NOEL, 1);
  s.Change_entier_bloc(Cable::NPT, 1);
  s.Copie_base_vers_evolue(0);
  EXPECT_EQ(s.nom_materiau, vingt_quatre);

  c.u.nom_materiau += "x";
  KV_EXPECT_STOP(c.u.Copie_evolue_vers_base_PourUmat(0),
                 "le nom du materiau a une longueur superieur a 24, pas possible actuellement");
  // The length is checked on later increments too, not just on the first.
  c.u.nb_increment = 5;
  KV_EXPECT_STOP(c.u.Copie_evolue_vers_base_PourUmat(0), "longueur superieur a 24");
  c.u.nom_materiau = "autre";
  c.u.Copie_evolue_vers_base_PourUmat(0);
  // The field held 24 letters before, so this also shows that a shorter name is properly ended and
  // leaves no visible tail of the old one.
  EXPECT_EQ(std::string(c.u.Bloc() + Cable::CMNAME), "autre");
  std::memcpy(s.Bloc(), c.u.Bloc(), Cable::TAILLE_BLOC);
  s.Copie_base_vers_evolue(0);
  EXPECT_EQ(s.nom_materiau, "autre");
  EXPECT_EQ(s.nb_increment, 5);
}

// Non-printable bytes come out as \x and two hex digits, so a received name cannot break a line or
// drive the terminal. The backslash is escaped as well; otherwise a name holding the literal text
// \x0a would display like one holding a newline.
TEST(UmatNom, AffichageEchappe)
{
  struct Cas { std::string nom, affiche; };
  const Cas cas[] = {{"acier", "acier"}, {std::string("a\nb"), "a\\x0ab"}, {"\x1b[2J", "\\x1b[2J"},
                     {"\xff", "\\xff"}, {"a\\b", "a\\x5cb"}};
  for (const Cas& c : cas)
    EXPECT_EQ(UmatAbaqus::Nom_affichable(c.nom), c.affiche);
}

// Element and point numbers out of range and unknown cases are refused before any copy.
TEST(UmatRequete, RequetesRefusees)
{
  struct Cas { std::int32_t ndi, nshr, noel, npt, kinc; const char* message; };
  const Cas cas[] = {
      {3, 3, 10000001, 1, 1, "hors limites"}, {3, 3, 0, 1, 1, "hors limites"},
      {3, 3, 1, 10001, 1, "hors limites"},    {3, 3, 1, -4, 3, "hors limites"},
      {3, 2, 1, 1, 1, "seules la dimension 3, le cas contrainte plane et le cas axi sont en place"},
      {1, 0, 1, 1, 1, "void UmatAbaqus::Copie_base_vers_evolue()"},
  };
  for (const Cas& c : cas)
  {
    UmatAbaqus s(3, 3);
    s.Change_entier_bloc(Cable::NDI, c.ndi);
    s.Change_entier_bloc(Cable::NSHR, c.nshr);
    s.Change_entier_bloc(Cable::NOEL, c.noel);
    s.Change_entier_bloc(Cable::NPT, c.npt);
    s.Change_entier_bloc(Cable::KINC, c.kinc);
    // A marker value: if sigma is still 0 after the stop, the refusal came before the stress was
    // copied.
    s.Change_double_bloc(Cable::STRESS, 0, 5.);
    KV_EXPECT_STOP(s.Copie_base_vers_evolue(0), c.message);
    EXPECT_EQ((*s.sigma)(1, 1), 0.) << c.noel << " " << c.npt;
  }
  // the maxima are settable
  const int ancien = UmatAbaqus::nb_elem_maxi;
  // The limit is static, shared by every record, so the old value is put back at the end for the
  // tests that follow. The bound is inclusive: 21 is refused, 20 accepted.
  UmatAbaqus::nb_elem_maxi = 20;
  UmatAbaqus s(3, 3);
  s.Change_entier_bloc(Cable::NDI, 3);
  s.Change_entier_bloc(Cable::NSHR, 3);
  s.Change_entier_bloc(Cable::NOEL, 21);
  s.Change_entier_bloc(Cable::NPT, 1);
  KV_EXPECT_STOP(s.Copie_base_vers_evolue(0), "(1 a 20 admis)");
  s.Change_entier_bloc(Cable::NOEL, 20);
  s.Copie_base_vers_evolue(0);
  EXPECT_EQ(s.nb_elem, 20);
  UmatAbaqus::nb_elem_maxi = ancien;
}

// A NaN or an infinity must be found in each message that carries the field, and only there.
// STRESS and PNEWDT lie in the overlap and spoil both; DDSDDE spoils the reply alone. Several
// cases use the last slot of a field, to catch a scan that stops one value short.
TEST(UmatRequete, ValeursNonFinies)
{
  struct Cas { std::size_t champ; int k; bool requete; };
  const Cas cas[] = {{Cable::STRAN, 2, true}, {Cable::TIME, 1, true}, {Cable::DFGRD1, 8, true},
                     {Cable::DDSDDE, 35, false}, {Cable::STRESS, 5, true}, {Cable::PNEWDT, 0, true}};
  const double nonfinis[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()};
  for (const Cas& c : cas)
    for (double v : nonfinis)
    {
      // A new record for each value, since a bad one left in the block would spoil the next check.
      UmatAbaqus u(3, 3);
      EXPECT_TRUE(u.Requete_finie());
      EXPECT_TRUE(u.Reponse_finie());
      u.Change_double_bloc(c.champ, c.k, v);
      EXPECT_EQ(u.Requete_finie(), !c.requete) << c.champ;
      const bool dans_reponse = c.champ < Cable::TAILLE_REPONSE;
      EXPECT_EQ(u.Reponse_finie(), !dans_reponse) << c.champ;
    }
}

// The copy owns its block and takes its name from it.
TEST(UmatRecord, Copie)
{
  Client c(3, 3, 3);
  c.u.nb_increment = 0;
  c.u.nom_materiau = "beton";
  c.u.sigma->Coor(2, 2) = 3.5;
  c.u.Change_nom_pipe_envoi("tube_e");
  // The block has to be filled before the copy is made, because the new record reads its material
  // name there.
  c.u.Copie_evolue_vers_base_PourUmat(0);
  UmatAbaqus d(c.u);
  EXPECT_EQ(d.nom_materiau, "beton");
  EXPECT_EQ(d.Nom_pipe_envoi(), "tube_e");
  EXPECT_EQ(d.Double_bloc(Cable::STRESS, 1), 3.5);
  EXPECT_NE(d.Bloc(), c.u.Bloc());
  EXPECT_EQ(std::memcmp(d.Bloc(), c.u.Bloc(), Cable::TAILLE_BLOC), 0);
}

// Level 1 carries the two pipe names; level 2 writes nothing and must consume nothing from the
// stream. Writing the reread record again gives the same text, so repeated restarts do not alter
// it.
TEST(UmatRecord, Reprise)
{
  UmatAbaqus u(3, 3);
  u.Change_nom_pipe_envoi("/tmp/prive/e");
  u.Change_nom_pipe_reception("/tmp/prive/r");
  std::ostringstream s1, s2;
  u.Ecriture_base_info(s1, 1);
  u.Ecriture_base_info(s2, 2);
  EXPECT_TRUE(s2.str().empty());
  UmatAbaqus v(3, 3);
  std::istringstream e1(s1.str());
  v.Lecture_base_info(e1, 1);
  EXPECT_EQ(v.Nom_pipe_envoi(), "/tmp/prive/e");
  EXPECT_EQ(v.Nom_pipe_reception(), "/tmp/prive/r");
  std::ostringstream s3;
  v.Ecriture_base_info(s3, 1);
  EXPECT_EQ(s3.str(), s1.str());
  std::istringstream e2("autre");
  v.Lecture_base_info(e2, 2);  // nothing read in case 2
  std::string reste;
  e2 >> reste;
  EXPECT_EQ(reste, "autre");
  std::istringstream mauvais("Structure_Umat: a b c d");
  KV_EXPECT_STOP(v.Lecture_base_info(mauvais, 1), "erreur en lecture des parametres d'une structure Umat abaqus");
}

// With the flag that selects an internal law, the transfers only trace.
TEST(UmatRecord, SansTransfert)
{
  UmatAbaqus u(3, 3);
  u.Change_nom_pipe_envoi("/nulle/part/e");
  u.Change_nom_pipe_reception("/nulle/part/r");
  // The explicit length keeps the zero bytes of the block, so the final comparison covers all of
  // it.
  const std::string bloc(u.Bloc(), Cable::TAILLE_BLOC);
  const std::string sortie = kvtest::CaptureCout([&] {
    u.EcritureDonneesPourUmat(true, 6);
    u.LectureResultatUmat(true, 6);
    EXPECT_TRUE(u.LectureDonneesUmat(true, 0));
    u.EcritureDonneesUmat(true, 0);
  });
  EXPECT_NE(sortie.find("kvpp-utilisation d'umat: ouverture du tube en ecriture"), std::string::npos);
  EXPECT_NE(sortie.find("KVpp-utilisation d'umat: fermeture du tube en lecture"), std::string::npos);
  EXPECT_EQ(std::string(u.Bloc(), Cable::TAILLE_BLOC), bloc);
}
