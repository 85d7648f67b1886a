/*
 * Checks two time counters: Temps_CPU_KVpp, which accumulates one total in nanoseconds, and
 * Temps_CPU_KVpp_3, which keeps user, system and real totals in microseconds. Starting and
 * stopping adds an interval to the totals, which are then read through truncating accessors or
 * written as restart text, XML or days and hours. Where exact values are needed, a test loads a
 * total from restart text such as " U= 5000000" instead of measuring it. Tests that really wait
 * check only bounds, because a sleep may last longer than asked.
 */
#include <chrono>
#include <sstream>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include <boost/chrono/duration.hpp>

#include "frame/Temps_CPU_KVpp.h"

namespace bc = boost::chrono;

namespace {

// A template so that the same checks apply to nanosecond and microsecond durations.
template <class D>
std::string Texte(D d)
{
  std::ostringstream os;
  display(os, d);
  return os.str();
}

void Attendre_ms(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

TEST(Temps_CPU_KVpp, DisplayWritesDaysHoursMinutesSecondsHundredths)
{
  struct Cas
  {
    long long ns;
    const char* attendu;
  };
  // Rounding is to the nearest hundredth, with ties going to the even one: 15 ms is 1.5 hundredths
  // and gives 2, while 25 ms is 2.5 and also gives 2. It happens before the split into fields, so
  // 59.995 s becomes 6000 hundredths and shows as one minute, never as 60 seconds. The sign goes
  // in front of the day count.
  const Cas cas[] = {
      {3725126000000LL, "0/01:02:05.13"},   // 1 h 2 min 5.126 s
      {15000000LL, "0/00:00:00.02"},        // tie on an odd hundredth goes up
      {5000000LL, "0/00:00:00.00"},         // tie on an even hundredth stays
      {25000000LL, "0/00:00:00.02"},        // 0.025 s: tie, 2 is even
      {5000001LL, "0/00:00:00.01"},         // just over the half
      {86400000000000LL, "1/00:00:00.00"},  // one day
      {-1500000000LL, "-0/00:00:01.50"},
      {59995000000LL, "0/00:01:00.00"},     // rounding carries into the minute
      {0, "0/00:00:00.00"},
      {(2 * 86400LL + 23 * 3600 + 59 * 60 + 59) * 1000000000LL + 990000000LL, "2/23:59:59.99"},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(Texte(bc::nanoseconds(c.ns)), c.attendu) << c.ns;
  // same rules on microsecond counts
  EXPECT_EQ(Texte(bc::microseconds(3725126000LL)), "0/01:02:05.13");
  EXPECT_EQ(Texte(bc::microseconds(15000)), "0/00:00:00.02");
  EXPECT_EQ(Texte(bc::microseconds(-1500000)), "-0/00:00:01.50");
}

TEST(Temps_CPU_KVpp, FreshCounterIsStoppedAndEmpty)
{
  Temps_CPU_KVpp t;
  EXPECT_FALSE(t.Comptage_en_cours());
  EXPECT_EQ(t.Temps_CPU_User(), 0);
  // a stop without a start changes nothing
  t.Arret_du_comptage();
  EXPECT_EQ(t.Temps_CPU_User(), 0);
  std::ostringstream os;
  os << t;
  EXPECT_EQ(os.str(), " U= 0");
}

// Had the second start reset the interval, the first reading would be close to 0 instead of at
// least 30 ms. The waits are sleeps, which use almost no processor time, so the counter measures
// elapsed time.
TEST(Temps_CPU_KVpp, SecondStartDoesNotRestartTheInterval)
{
  Temps_CPU_KVpp t;
  t.Mise_en_route_du_comptage();
  EXPECT_TRUE(t.Comptage_en_cours());
  Attendre_ms(30);
  t.Mise_en_route_du_comptage();  // ignored: still the first interval
  t.Arret_du_comptage();
  EXPECT_FALSE(t.Comptage_en_cours());
  const long premier = t.Temps_CPU_User_milli();
  EXPECT_GE(premier, 30);
  // a second interval adds to the first
  t.Mise_en_route_du_comptage();
  Attendre_ms(20);
  t.Arret_du_comptage();
  // Truncation to whole milliseconds cannot break this bound: adding at least 20 ms raises the
  // truncated value by at least 20.
  EXPECT_GE(t.Temps_CPU_User_milli(), premier + 20);
}

TEST(Temps_CPU_KVpp, ReadingsFollowTheSteadyClock)
{
  // over a run long enough for the clock to measure its rate and to be brought back to the
  // steady clock several times, the readings never go back and their advance lies between
  // those of the steady readings just inside and just outside (within the rate's margin)
  using std::chrono::steady_clock;
  const auto ns = [](steady_clock::time_point t) {
    return static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(t.time_since_epoch()).count());
  };
  // Each counter reading is enclosed by two steady readings: m_b lies between s_a and s_c, and m_e
  // between s_d and s_f. The advance m_e - m_b must then be at least s_d - s_c and at most s_f -
  // s_a. Changing the order of these calls would invalidate both bounds.
  const long long s_a = ns(steady_clock::now());
  const long long m_b = Temps_CPU_KVpp::Maintenant().count();
  const long long s_c = ns(steady_clock::now());
  long long precedent = m_b;
  long long reculs = 0;
  while (ns(steady_clock::now()) - s_c < 80000000LL)
  {
    const long long m = Temps_CPU_KVpp::Maintenant().count();
    if (m < precedent) ++reculs;
    precedent = m;
  }
  const long long s_d = ns(steady_clock::now());
  const long long m_e = Temps_CPU_KVpp::Maintenant().count();
  const long long s_f = ns(steady_clock::now());
  EXPECT_EQ(reculs, 0);
  EXPECT_GE(m_e, precedent);
  // One thousandth of the outer span plus 20 microseconds: for a run of 80 ms, about 80 + 20 = 100
  // microseconds.
  const double marge = 1e-3 * static_cast<double>(s_f - s_a) + 20000.;
  EXPECT_GE(static_cast<double>(m_e - m_b), static_cast<double>(s_d - s_c) - marge);
  EXPECT_LE(static_cast<double>(m_e - m_b), static_cast<double>(s_f - s_a) + marge);
}

TEST(Temps_CPU_KVpp, AccessorsTruncate)
{
  struct Cas
  {
    long long ns;
    long micro;
    long milli;
  };
  // Values just below a unit show the truncation: 1999999 ns gives 1999 microseconds and 1 ms, not
  // 2000 and 2.
  const Cas cas[] = {{1999999, 1999, 1}, {1999, 1, 0}, {2000000, 2000, 2}, {999, 0, 0}};
  for (const Cas& c : cas)
  {
    Temps_CPU_KVpp t;
    std::istringstream is(" U= " + std::to_string(c.ns));
    is >> t;
    EXPECT_EQ(t.Temps_CPU_User(), c.micro) << c.ns;
    EXPECT_EQ(t.Temps_CPU_User_milli(), c.milli) << c.ns;
  }
}

TEST(Temps_CPU_KVpp, RestartFormKeepsTheCountAndTheRunningState)
{
  Temps_CPU_KVpp source;
  std::istringstream is0(" U= 123456789012345");
  is0 >> source;
  std::ostringstream os;
  os << source;
  EXPECT_EQ(os.str(), " U= 123456789012345");

  // a running counter read back keeps running with its own start
  Temps_CPU_KVpp cible;
  // Reading the text replaces the total but leaves the running state and the start alone, so the
  // stop further down still closes this interval.
  cible.Mise_en_route_du_comptage();
  std::istringstream is(os.str());
  is >> cible;
  EXPECT_TRUE(cible.Comptage_en_cours());
  // The counter is running, yet the value is exactly the one loaded: an open interval enters the
  // total only at the stop.
  EXPECT_EQ(cible.Temps_CPU_User(), 123456789012L);
  cible.Arret_du_comptage();
  EXPECT_GE(cible.Temps_CPU_User(), 123456789012L);
}

// b runs throughout, but its open interval is not in the total, so exact values can be expected: 5
// ms after the assignment, 10 after adding a, and 0 after subtracting it twice.
TEST(Temps_CPU_KVpp, AssignmentCopiesOnlyTheAccumulatedTime)
{
  Temps_CPU_KVpp a;
  std::istringstream is(" U= 5000000");
  is >> a;
  Temps_CPU_KVpp b;
  b.Mise_en_route_du_comptage();
  b = a;
  EXPECT_TRUE(b.Comptage_en_cours());
  EXPECT_EQ(b.Temps_CPU_User_milli(), 5);
  // the copy constructor copies the running state too
  Temps_CPU_KVpp c(b);
  EXPECT_TRUE(c.Comptage_en_cours());
  b += a;
  EXPECT_EQ(b.Temps_CPU_User_milli(), 10);
  b -= a;
  b -= a;
  EXPECT_EQ(b.Temps_CPU_User_milli(), 0);
}

TEST(Temps_CPU_KVpp, PrintedForms)
{
  Temps_CPU_KVpp t;
  std::istringstream is(" U= 3725126000000");
  is >> t;
  std::ostringstream court, hh;
  t.Affiche(court);
  EXPECT_EQ(court.str(), " tps(mls)_user:3725126");
  t.Affiche_hh_mn_s_ml(hh);
  EXPECT_EQ(hh.str(), "\n temps_user:0/01:02:05.13\n");
  std::ostringstream detail;
  // The extra argument 1 adds the raw nanosecond total and the start of the interval, which is 0
  // here because the counter was never started.
  t.Affiche(detail, 1);
  EXPECT_EQ(detail.str(), " tps(mls)_user:3725126\n temps_user:3725126000000 nanoseconds"
                          "\n deb_t_user:0 nanoseconds\n");
}

TEST(Temps_CPU_KVpp, XmlFormIsReadBack)
{
  Temps_CPU_KVpp t;
  std::istringstream is(" U= 42000");
  is >> t;
  std::ostringstream os;
  t.EcritXML_Temps_CPU_KVpp(os);
  // The unit is part of the text, and the reader has to get past it to reach the closing tag.
  EXPECT_EQ(os.str(), "<Temps_CPU_KVpp> temps_user= 42000 nanoseconds</Temps_CPU_KVpp>");
  Temps_CPU_KVpp lu;
  std::istringstream xml(os.str());
  lu.LectXML_Temps_CPU_KVpp(xml);
  EXPECT_EQ(lu.Temps_CPU_User(), 42);
}

TEST(Temps_CPU_KVpp_3, ProcessCounterAccumulatesAndPrints)
{
  Temps_CPU_KVpp_3 t;
  std::ostringstream zero;
  zero << t;
  EXPECT_EQ(zero.str(), " U= 0 S= 0 R= 0");

  t.Mise_en_route_du_comptage();
  Attendre_ms(30);
  t.Arret_du_comptage();
  // the process clocks tick coarsely: only the order of magnitude is checked
  EXPECT_GT(t.Temps_reel_milli(), 0);
  // The user time may well be 0, since the process sleeps during the interval.
  EXPECT_GE(t.Temps_user_milli(), 0);
  // no running state: a second stop adds the time since the same start again
  const long reel1 = t.Temps_reel_milli();
  Attendre_ms(30);
  t.Arret_du_comptage();
  EXPECT_GT(t.Temps_reel_milli(), reel1);
}

TEST(Temps_CPU_KVpp_3, RestartAndPrintedForms)
{
  Temps_CPU_KVpp_3 t;
  // Values are in microseconds here: 15000 is 15 ms, shown as 0.02 s by the tie rule, and
  // 86400000000 is exactly one day.
  std::istringstream is(" U= 3725126000 S= 15000 R= 86400000000");
  is >> t;
  std::ostringstream os;
  os << t;
  EXPECT_EQ(os.str(), " U= 3725126000 S= 15000 R= 86400000000");
  std::ostringstream court;
  t.Affiche(court);
  EXPECT_EQ(court.str(), " tps(mls)_user:3725126 system:15 reel:86400000");
  std::ostringstream hh;
  t.Affiche_hh_mn_s_ml(hh);
  EXPECT_EQ(hh.str(), "\n temps_user:0/01:02:05.13 system:0/00:00:00.02 reel:1/00:00:00.00\n");

  std::ostringstream xml;
  t.EcritXML_Temps_CPU_KVpp_3(xml);
  EXPECT_EQ(xml.str(), "<Temps_CPU_KVpp_3> temps_user= 3725126000 microseconds temps_system= 15000 "
                       "microseconds temps_reel= 86400000000 microseconds</Temps_CPU_KVpp_3>");
  Temps_CPU_KVpp_3 lu;
  std::istringstream ixml(xml.str());
  lu.LectXML_Temps_CPU_KVpp_3(ixml);
  std::ostringstream relu;
  relu << lu;
  // Comparing the restart texts checks all three totals at once after the XML round trip.
  EXPECT_EQ(relu.str(), os.str());
}

}  // namespace

#include "KvTestSupport.h"

namespace {

TEST(Temps_CPU_KVpp, SchemaForTheGlobalTypesOnly)
{
  // Common to both classes: the schema of Temps_CPU_KVpp also declares the three attributes,
  // although its XML form writes only temps_user.
  const std::string attendu_fin =
      "\" >"
      "\n    <xs:annotation>"
      "\n      <xs:documentation> type simple pour definir un temps cpu  </xs:documentation>"
      "\n    </xs:annotation>"
      "\n    <xs:attribute  name=\"temps_user\" type=\"xs:long\" use=\"required\" />"
      "\n    <xs:attribute  name=\"temps_reel\" type=\"xs:long\" use=\"required\" />"
      "\n    <xs:attribute  name=\"temps_system\" type=\"xs:long\" use=\"required\" />"
      "\n</xs:complexType>";
  const std::string debut = "\n <!--  *******************************************************  -->"
                            "\n<xs:complexType name=\"";
  std::ostringstream os, os3;
  const Temps_CPU_KVpp t;
  const Temps_CPU_KVpp_3 t3;
  EXPECT_EQ(kvtest::CaptureCout([&] { t.SchemaXML_Temps_CPU_KVpp(os, XML_TYPE_GLOBAUX); }), "");
  EXPECT_EQ(os.str(), debut + "Temps_CPU_KVpp" + attendu_fin);
  t3.SchemaXML_Temps_CPU_KVpp_3(os3, XML_TYPE_GLOBAUX);
  EXPECT_EQ(os3.str(), debut + "Temps_CPU_KVpp_3" + attendu_fin);

  // For these cases nothing goes to the stream; a message on standard output names the case and
  // the call returns normally, without a stop.
  for (Enum_IO_XML enu : {XML_IO_POINT_INFO, XML_STRUCTURE_DONNEE})
  {
    std::ostringstream rien;
    const std::string message = kvtest::CaptureCout([&] { t.SchemaXML_Temps_CPU_KVpp(rien, enu); });
    EXPECT_EQ(rien.str(), "");
    EXPECT_EQ(message, "\n Temps_CPU_KVpp::SchemaXML_Temps_CPU_KVpp: le cas " + Nom_Enum_IO_XML(enu) +
                           " n'est pas pris en compte actuellement ! \n");
  }
  std::ostringstream rien3;
  EXPECT_EQ(kvtest::CaptureCout([&] { t3.SchemaXML_Temps_CPU_KVpp_3(rien3, XML_IO_POINT_BI); }),
            "\n Temps_CPU_KVpp_3::SchemaXML_Temps_CPU_KVpp_3: le cas XML_IO_POINT_BI n'est pas pris en compte actuellement ! \n");
}

}  // namespace
